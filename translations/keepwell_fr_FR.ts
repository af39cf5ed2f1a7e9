<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Tous droits réservés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Ajouter un coffre</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Le coffre n&apos;a pas pu être enregistré d&apos;abord ; la sauvegarde contient ce qui se trouvait sur le disque.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>La clé du coffre n&apos;a pas pu être scellée dans la sauvegarde.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Le dossier %1 de la sauvegarde ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>La sauvegarde contient un lien, %1, qu&apos;une restauration ne suit jamais.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>La sauvegarde contient %1, qui n&apos;est ni un fichier ni un dossier.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>Le dossier de sauvegarde %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>L&apos;espace libre de %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>La restauration de cette sauvegarde nécessite %1, mais seuls %2 sont libres sur le disque du coffre.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>Les données stockées de %1 sont manquantes.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>Les données stockées de %1 ne sont pas un fichier.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>Les données stockées de %1 sont trop courtes pour contenir leur en-tête.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>Les données stockées de %1 sont plus courtes que leur enregistrement.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>Les données stockées de %1 ont un en-tête endommagé.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>L&apos;index du dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>ses données stockées sont un lien</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>ses données stockées sont un dossier</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>ses données stockées ne sont ni un fichier ni un dossier</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 n&apos;a pas pu être copié : %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 du coffre</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>un index de dossier qu&apos;aucun dossier du coffre ne désigne</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>des données stockées qu&apos;aucun fichier du coffre ne désigne</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>l&apos;index de dossier de %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>une version antérieure de %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Les modifications du coffre ne se sont pas interrompues pour la fin de sa sauvegarde. Réessayez lorsqu&apos;il sera moins sollicité.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Les dernières modifications du coffre n&apos;ont pas pu être écrites dans son journal, la sauvegarde n&apos;a donc pas pu les prendre. Libérez de la place sur le lecteur du coffre et réessayez.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La sauvegarde s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>La sauvegarde de %1 est incomplète.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>La sauvegarde de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>Le coffre n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez votre mot de passe actuel :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Confirmez le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Un bon indice vous rappelle votre mot de passe sans le révéler à personne d&apos;autre. Notez quelque chose que vous seul pouvez relier au mot de passe.

Par exemple, pour le mot de passe « Rover#2009 », l&apos;indice pourrait être « mon premier chien et l&apos;année de son arrivée ».</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 is a link or has a second name, so it may lead to another file.</source>
        <translation>%1 est un lien ou porte un second nom : il peut donc mener à un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (une FIFO, un périphérique ou un dossier s&apos;y trouve).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartient à un autre compte.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé (%2). Vérifiez que vous pouvez écrire dans votre dossier personnel, puis verrouillez et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 est un lien, pas un dossier à vous.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartient à un autre compte.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 n&apos;est pas un dossier à vous.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Déplacez-le ou supprimez-le, puis verrouillez et reconnectez-vous : les coffres y seront alors affichés.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Les identifiants ne sont envoyés que par https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>La connexion au serveur distant a expiré</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici :
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>Le coffre « %1 » n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Aucune application par défaut n&apos;est définie pour ouvrir le document [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossible de charger ce coffre : il se trouve peut-être sur un autre ordinateur, ou son fichier d&apos;origine a été supprimé manuellement. L&apos;erreur est : %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Ces éléments n&apos;ont pas pu être copiés ou déplacés : %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>Impossible de copier ou de couper %1 : son chemin contient le caractère « | ».</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 contient déjà un fichier nommé &apos;%2&apos;. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Le système de fichiers de la clé USB l&apos;interdit peut-être, ou le lecteur est plein.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier &apos;%1&apos;. Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d&apos;ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Choisissez le dossier où extraire le(s) fichier(s) :</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 ne peut pas extraire certains des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de dossier dans ce chemin.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés ont été extraits dans : [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>Le dossier %1 ne peut pas être copié ou déplacé dans lui-même.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Saisissez un nom pour le nouveau dossier :                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Saisissez un nouveau nom :                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre [%1]. Tous les fichiers qu&apos;il contient seront également supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le(s) élément(s) sélectionné(s) ?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom du dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant ce nom existe déjà. Indiquez un autre nom et réessayez.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le dossier &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment supprimer le dossier sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;extension du nom de fichier va changer. Voulez-vous vraiment le renommer ?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant ce nom existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Enregistrement</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;application ne peut pas renommer le fichier</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Attendez 1 minute avant de réessayer.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Échec de la lecture du fichier des coffres (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre de votre clé USB est introuvable. Voulez-vous en créer un nouveau ?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice de mot de passe</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossible de charger ce coffre : il se trouve peut-être sur un autre ordinateur, ou son fichier d&apos;origine a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L&apos;emplacement du coffre est accessible, mais le coffre n&apos;a pas pu être chargé. Voulez-vous essayer de le réparer ?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Options</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Les options s&apos;appliquent dès maintenant, mais n&apos;ont pas pu être enregistrées dans le fichier de paramètres ; elles seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Changer le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Impossible de changer le mot de passe.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>Le mot de passe a été changé, mais les fichiers de clé de ces coffres n&apos;ont pas pu être mis à jour : %1. S&apos;ils sont ajoutés de nouveau, ils s&apos;ouvriront toujours avec l&apos;ancien mot de passe.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Votre mot de passe a été changé.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a expiré. Il est recommandé de le changer souvent pour garantir le meilleur niveau de sécurité. Voulez-vous le changer maintenant ?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Veuillez patienter jusqu&apos;à la fin de la création de l&apos;index de recherche...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la liste des coffres.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protection du coffre : %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 libres sur %2 sur le disque (%3 % utilisé)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriétés du dossier</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriétés du coffre</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Choisissez l&apos;emplacement du nouveau coffre :</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>Le dossier sélectionné contient déjà un coffre. Utilisez Ajouter un coffre existant pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre portant ce nom existe déjà. Indiquez un autre nom et réessayez.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Impossible d&apos;écrire la structure du coffre dans « %1 ». Vérifiez que vous pouvez écrire dans ce dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Choisissez le dossier de votre ou vos coffres existants :</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Le dossier sélectionné ne contient pas de coffre.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Un coffre portant ce nom existe déjà. Indiquez un autre nom et réessayez.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Un coffre portant le même nom existe déjà.
Veuillez saisir un nouveau nom</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d&apos;ajouter ce coffre. L&apos;erreur est : %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment retirer le coffre sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;élément sélectionné n&apos;est pas un coffre.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Créer un nouveau coffre</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Vos coffres ne peuvent pas apparaître comme dossiers dans « Mes coffres » ; ils s&apos;ouvrent toujours dans cette fenêtre.

La raison : %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Coffre endommagé !</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Le coffre est endommagé. Voulez-vous essayer de le réparer maintenant ?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Récupérer maintenant</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Récupérer plus tard</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Supprimer les fichiers orphelins</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car le lecteur USB utilisé a été retiré. Cliquez sur OK pour quitter %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>L&apos;adresse du paquet n&apos;est pas une adresse https.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>L&apos;adresse du paquet ne désigne aucun fichier valide.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Le fichier du paquet a été perdu.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>Le serveur a redirigé vers une adresse qui n&apos;est pas en https : %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>Le serveur a redirigé trop souvent.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Impossible de vérifier le paquet téléchargé.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>L&apos;installation a échoué.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La mise à jour de l&apos;application a échoué.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;application va maintenant appliquer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu définir les autorisations.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Le programme de mise à jour n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Récupération de la liste des fichiers à synchroniser...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser ce dossier :</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Il n&apos;y a rien à sauvegarder : votre coffre ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La sauvegarde s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Aucun fichier de sauvegarde à l&apos;emplacement des sauvegardes</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Journalisation activée, mais le fichier journal ne peut pas être créé ici :
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Le programme se verrouillera dès que la sauvegarde ou la restauration en cours sera terminée.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Cette copie de VYN Keepwell a été compilée sans clé de mise à jour ; elle ne peut donc pas vérifier un paquet téléchargé. Les mises à jour et les copies portables n&apos;y sont pas disponibles.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>L&apos;index du coffre %1 est endommagé et ne peut pas être lu ; le coffre ne peut donc pas être ouvert. Voulez-vous le réparer maintenant ? L&apos;index endommagé est conservé à côté des fichiers du coffre.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>Le fichier %1 n&apos;a pas été enregistré : ses données stockées dans le coffre sont tronquées ou endommagées et ne peuvent pas être lues entièrement. Rien n&apos;a été écrit pour lui. Restaurez le coffre à partir d&apos;une sauvegarde pour récupérer le fichier entier.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>La liste des coffres n&apos;a pas pu être lue : elle est endommagée. Elle a été mise de côté sous le nom %1, et une liste vide l&apos;a remplacée. Vos coffres eux-mêmes n&apos;ont pas été touchés : ajoutez de nouveau chacun d&apos;eux avec Ajouter un coffre existant.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Le fichier de clés %1 de ce coffre est endommagé et ne peut pas être lu, aucun mot de passe n&apos;ouvre donc le coffre ici. Restaurez le coffre à partir d&apos;une sauvegarde avec Restaurer les données des coffres ou, là où le coffre est encore listé et s&apos;ouvre, lancez Réparer le coffre dans ses Propriétés : la réparation réécrit le fichier de clés.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>Le coffre ne s&apos;ouvre pas avec ce mot de passe. Si le mot de passe est correct, son fichier de clés %1 est peut-être endommagé : restaurez le coffre à partir d&apos;une sauvegarde, ou réparez-le là où il est encore listé. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>Le dossier %1 du coffre %2 est endommagé : son index ne peut pas être lu, ses fichiers ne sont donc pas affichés. Voulez-vous essayer de réparer le coffre maintenant ?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>Le fichier de version du coffre %1 est endommagé, le coffre ne peut donc pas être ouvert. Voulez-vous le réparer maintenant ? La réparation le réécrit à partir de l&apos;index du coffre ; le fichier endommagé est conservé à côté des fichiers du coffre.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>L&apos;index du coffre %1 est manquant, le coffre ne peut donc pas être ouvert. Voulez-vous le réparer maintenant ? La réparation le reconstruit à partir des fichiers stockés du coffre.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>Les modifications apportées au coffre %1 après %2 n&apos;ont pas toutes pu être relues : son journal est endommagé. Les modifications antérieures à la partie endommagée ont été conservées ; les suivantes sont perdues. Vérifiez les fichiers que vous avez modifiés depuis. Le journal endommagé est conservé à côté des fichiers du coffre.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Indisponible tant que VYN Keepwell s&apos;exécute depuis une clé USB.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Indisponible : cette copie de VYN Keepwell a été compilée sans clé de mise à jour ; elle ne peut donc pas placer une copie vérifiée du programme sur une clé USB.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Branchez une clé USB pour la préparer.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Attente de l&apos;arrêt de la synchronisation...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>Le coffre de %1 est inutilisable : son fichier %2 est endommagé. Le dossier est laissé tel quel. Restaurez le coffre depuis une sauvegarde avec Restaurer les données des coffres.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>La liste des coffres %1 est endommagée : elle ne peut pas être lue et votre mot de passe ne peut pas être vérifié avec elle. Vous pouvez la mettre de côté et commencer avec une liste vide. Le mot de passe que vous saisirez ensuite deviendra votre mot de passe de connexion, et vous ajouterez de nouveau vos coffres avec Ajouter un coffre existant, qui vérifie le mot de passe propre à chaque coffre.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Commencer avec une liste vide</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Saisissez le mot de passe une nouvelle fois. Il deviendra votre mot de passe de connexion :</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>Le dossier %1 ne peut pas être lu (permission refusée). Demandez l&apos;accès à son propriétaire ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>Les deux mots de passe ne sont pas identiques. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartient à un autre compte.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>D&apos;autres comptes peuvent modifier %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 est un lien ou n&apos;est pas un simple fichier ou dossier.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>Les paramètres de %1 ne sont pas utilisés : %2

Votre propre dossier de paramètres est utilisé à la place :
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>son nom contient un caractère qui n&apos;est pas autorisé sur toutes les plateformes (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>son nom est plus long que ce que le disque autorise (255 octets)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>son index de dossier est endommagé et ne peut pas être lu ; réparez le coffre (Propriétés du coffre, « Réparer le coffre »)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Ces éléments sélectionnés n&apos;ont pas été enregistrés dans %1 :</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Conserver les modifications dans</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue avant d&apos;être terminée. Le coffre est resté tel qu&apos;il était avant la restauration ; restaurez-le à nouveau si vous le souhaitez toujours.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue. Le coffre tel qu&apos;il était avant la restauration est conservé dans %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue et la copie restaurée n&apos;est pas complète. Le coffre a été remis tel qu&apos;il était avant la restauration.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue et la copie restaurée n&apos;est pas complète. Le coffre tel qu&apos;il était avant la restauration est conservé dans %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue après que la copie restaurée a pris la place du coffre. La restauration a été terminée : le coffre contient les données de la sauvegarde.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue après que la copie restaurée a pris la place du coffre. La restauration a été terminée, mais l&apos;ancien dossier du coffre %2 n&apos;a pas pu être supprimé : supprimez-le vous-même une fois le coffre vérifié.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>Le dossier « %1 » contient un nouveau coffre inachevé : sa création a été interrompue avant l&apos;enregistrement de sa clé, et il ne contient aucun fichier. Créer à nouveau le coffre dans ce dossier ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>Le dossier « %1 » contient un nouveau coffre inachevé : sa création a été interrompue avant l&apos;enregistrement de sa clé, il ne peut donc pas être ouvert. Il ne contient aucun fichier ; utilisez Nouveau coffre sur ce dossier pour le créer à nouveau.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>Le nom est trop long. Un nom peut compter au plus 255 octets ; les lettres autres que les lettres latines simples occupent chacune de deux à quatre octets.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>Le coffre %1 se trouve sur un lecteur en lecture seule : rien ne peut y être modifié.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>Le verrouillage a arrêté le chiffrement des fichiers dans %1 avant la fin : les fichiers qui n&apos;étaient pas encore dans le coffre ont été omis. Ajoutez-les à nouveau.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Seuls les fichiers et les dossiers peuvent être chiffrés dans un coffre. Ont été ignorés :
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>Le verrouillage a arrêté l&apos;enregistrement des fichiers dans %1 avant la fin : les fichiers qui n&apos;y étaient pas encore enregistrés ont été omis. Enregistrez-les à nouveau.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Ouvrir la copie conservée</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Remplacer par la version du coffre</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Un autre programme a enregistré le dossier %1, et son index ne peut pas être lu ici : il est endommagé ou a été écrit avec une autre clé. Rien n&apos;a été écrit par-dessus. Les modifications faites ici dans ce dossier ne sont pas encore enregistrées ; toutes les autres modifications sont enregistrées comme d&apos;habitude.

Le dossier est réessayé à chaque enregistrement. Si cela persiste, enregistrez les fichiers modifiés de ce dossier hors du coffre (Enregistrer les fichiers dans), puis réparez le coffre (Propriétés du coffre, « Réparer le coffre »).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 ne peut pas être synchronisé avec le coffre : %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Une restauration du coffre « %1 » était terminée, mais la suppression de l&apos;ancien dossier du coffre a été interrompue. Cette suppression est maintenant terminée ; le coffre contient les données de la sauvegarde.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>La liste des coffres %1 est absente ; votre mot de passe ne peut donc pas être vérifié avec elle. Vous pouvez commencer avec une liste vide. Le mot de passe que vous saisirez ensuite deviendra votre mot de passe de connexion, et vous ajouterez de nouveau vos coffres avec Ajouter un coffre existant, qui vérifie le mot de passe propre à chaque coffre.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Une liste des coffres vide a été créée dans %1, sous le mot de passe que vous avez saisi. Vos coffres eux-mêmes n&apos;ont pas été touchés : ajoutez de nouveau chacun d&apos;eux avec Ajouter un coffre existant.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Ces coffres n&apos;ont pas pu être lus et n&apos;ont donc pas été ouverts :

%1

Vérifiez que chaque dossier existe et que vous pouvez l&apos;ouvrir, puis verrouillez et reconnectez-vous.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>« %1 » dans %2 : %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>La nouvelle liste des coffres a été enregistrée, mais le disque n&apos;a pas pu le confirmer.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>La date de cette modification n&apos;a pas pu être enregistrée dans les paramètres : au prochain démarrage du programme, le rappel de changer votre mot de passe comptera à partir de votre modification précédente.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>il n&apos;a pas pu être lu : %1 Enregistrez-le de nouveau plus tard.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>La suppression a été annulée après %1 éléments sur %2. Les autres sont restés tels quels.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Ces noms ne sont pas en UTF-8 valide, comme doit l&apos;être tout nom dans un coffre, et ont été laissés de côté ; renommez-les et ajoutez-les à nouveau :
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Une restauration du coffre « %1 » dans son dossier a été interrompue pendant le déplacement des fichiers du coffre. Les fichiers du coffre d&apos;avant la restauration sont conservés dans %2 : vérifiez le coffre et remettez-y depuis cet endroit ce qui lui manque.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>La liste des coffres a été enregistrée, mais le disque n&apos;a pas pu le confirmer.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Un autre programme a modifié les mêmes éléments du coffre %1 que ce programme. Rien n&apos;a été perdu :

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>La restauration d&apos;un coffre a été interrompue, mais la note du programme à son sujet n&apos;a pas pu être lue (conservée sous %1). Si un coffre que vous avez restauré manque, restaurez-le à nouveau.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>La restauration du coffre &quot;%1&quot; dans %2 a été terminée, mais le programme a été arrêté avant de pouvoir le noter. Le coffre contient les données de la sauvegarde.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>La restauration du coffre &quot;%1&quot; dans %2 a été interrompue avant d&apos;être terminée. Rien n&apos;en a été conservé ; restaurez-le à nouveau si vous le souhaitez toujours.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Certaines modifications n&apos;ont pas pu être placées dans %1 ; elles restent là où elles sont :
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Les modifications apportées à ce coffre depuis son dernier enregistrement ne sont pas sur son lecteur et peuvent être perdues si vous quittez maintenant.

Pour les conserver, choisissez Revenir, libérez de la place sur ce lecteur ou vérifiez qu&apos;il est branché et accessible en écriture, puis choisissez de nouveau Quitter.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Les modifications apportées à ce coffre depuis son dernier enregistrement ne sont pas sur son lecteur et peuvent être perdues.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>Le coffre « %1 » ne peut pas être enregistré : impossible d&apos;écrire %2.

Vérifiez que le lecteur est branché et accessible en écriture. Le coffre est enregistré dès que possible ; d&apos;ici là, vos dernières modifications ne sont conservées que tant que le programme est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>La restauration du coffre &quot;%1&quot; a été interrompue avant d&apos;être terminée. Ce qu&apos;elle a laissé dans %2 n&apos;a pas été supprimé, car rien ne garantit que le dossier soit encore le sien ; le coffre n&apos;est pas dans votre liste. Vérifiez ce dossier, supprimez-le s&apos;il ne contient rien de vous, et restaurez le coffre à nouveau si vous le souhaitez toujours.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Le fichier %1 ne peut pas être ajouté : le lecteur %2 qui contient le coffre est plein, ou garderait moins de place que le coffre n&apos;en a besoin pour enregistrer ses modifications.

Libérez de la place sur ce lecteur, par exemple en supprimant des fichiers dont vous n&apos;avez plus besoin, puis ajoutez de nouveau le fichier.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 était en cours d&apos;écriture via le dossier dans My Vaults lorsque le coffre a été verrouillé : vérifiez qu&apos;il est complet.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>Le dossier des paramètres contient une note de restauration qui ne porte pas le contrôle de ce programme ; elle n&apos;a donc peut-être pas été écrite par ce programme (conservée sous %1). Rien de ce qu&apos;elle nomme n&apos;a été déplacé ni supprimé. Si un coffre que vous avez restauré manque, restaurez-le à nouveau.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Le passage d&apos;archivage du coffre %1 a été ignoré : le coffre est modifié par une autre copie du programme.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>Le nouveau mot de passe est identique à votre mot de passe actuel, votre mot de passe n&apos;a donc pas été modifié. Veuillez saisir un autre nouveau mot de passe.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>La synchronisation du coffre %1 a été ignorée : le coffre est modifié par une autre copie du programme.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>Le coffre %1 est synchronisé avec le dossier %2 sur cet ordinateur, un lien créé avant que cette version ne conserve les dossiers que vous choisissez. Ses fichiers y sont copiés en clair. %3

Voulez-vous synchroniser le coffre avec %2 ?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Le paquet dépasse les %1 Mio qu&apos;une mise à jour peut avoir, il n&apos;a donc pas été téléchargé.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>Le dossier « %1 » se trouve dans le dossier du coffre %2, aucun coffre ne peut donc y être créé. Choisissez un dossier en dehors de celui-ci.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Une autre copie du programme modifie le coffre %1 : il est ouvert ici en lecture seule jusqu&apos;à ce que cette copie le ferme.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>Le coffre %1 peut de nouveau être modifié ici : l&apos;autre copie du programme l&apos;a fermé.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>Le lecteur du coffre %1 ne prend pas de verrous : ce programme ne peut donc pas empêcher d&apos;autres programmes de modifier le coffre en même temps. Si l&apos;un d&apos;eux le fait, ses modifications peuvent être conservées à côté comme copies en conflit.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>Le coffre %1 est ouvert en lecture seule : %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, son en-tête ne peut pas être lu)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>Le coffre %1 contient des données stockées qu&apos;aucun index ne nomme, %2 au total : ce qu&apos;un enregistrement qui n&apos;a pas pu être écrit, ou un programme arrêté avant d&apos;enregistrer, a laissé sur le lecteur.

%3

Voulez-vous les reprendre dans le coffre sous les noms sous lesquels elles ont été stockées, ou les supprimer pour récupérer leur place sur le lecteur ? Avec Plus tard, elles restent telles quelles et la question vous sera reposée à la prochaine connexion.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>%1 des %2 fichiers stockés ont été supprimés ; les autres sont de nouveau nommés par le coffre ou ont changé depuis, et ont été conservés.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Une autre copie du programme modifie le coffre %1. Il est ouvert ici en lecture seule jusqu&apos;à ce que cette copie le ferme.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Une autre copie du programme (sur %1, depuis %2) modifie le coffre %3. Il est ouvert ici en lecture seule jusqu&apos;à ce que cette copie le ferme.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>Le coffre « %1 » est ouvert avec les modifications qu&apos;il n&apos;a pas pu enregistrer, mais son dossier %2 ne peut pas être lu : %3

Vérifiez que le dossier existe et que vous pouvez l&apos;ouvrir : les modifications sont enregistrées dès qu&apos;il peut être écrit. D&apos;ici là, ne quittez pas le programme.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>Le coffre « %1 » ne peut pas être ouvert : l&apos;un de ses fichiers de verrou n&apos;est pas celui de ce programme. %2

Supprimez-le du dossier du coffre %3, puis verrouillez et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 ne peut pas démarrer : son fichier de verrou n&apos;est pas le sien. %2

Supprimez-le, puis relancez %1.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>La liste des coffres %1 a été remplacée par un autre fichier pendant que la fenêtre était verrouillée, et ce fichier n&apos;a pas pu être mis de côté : la liste n&apos;a donc pas été réécrite. Vos coffres sont ouverts comme avant ; libérez de la place ou vérifiez le dossier, puis verrouillez et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>La liste des coffres %1 manquait pendant que la fenêtre était verrouillée.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>La liste des coffres %1 a été remplacée par un autre fichier pendant que la fenêtre était verrouillée ; ce fichier a été mis de côté sous le nom %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Elle n&apos;a pas pu être réécrite à partir de la liste que détient ce programme. Vos coffres sont ouverts comme avant ; ne quittez pas le programme tant que la liste n&apos;est pas enregistrée (verrouillez et reconnectez-vous).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Elle a été réécrite à partir de la liste que détient ce programme, avec tous les coffres que vous aviez avant le verrouillage.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>Le fichier de verrou du coffre %1, ou son dossier, a été supprimé ou remplacé pendant que ce programme modifiait le coffre. Plus rien n&apos;y est écrit ici tant que ce programme ne détient pas de nouveau son verrou ; ce qu&apos;il a enregistré auparavant est conservé. Si une autre copie du programme a maintenant le coffre ouvert, fermez le coffre dans l&apos;une d&apos;elles.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>Le dossier des paramètres contient une note d&apos;une restauration que ce programme a déjà réglée : quelqu&apos;un l&apos;a donc remise (conservée sous %1). Rien de ce qu&apos;elle nomme n&apos;a été déplacé ni supprimé.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>À côté du coffre &quot;%1&quot; ou à l&apos;intérieur se trouve un dossier nommé comme ceux dans lesquels une restauration copie, mais aucune restauration de ce programme ne l&apos;a noté :

%2

Il a été laissé tel quel. Vérifiez-le vous-même et supprimez-le une fois que vous savez qu&apos;il ne contient rien dont vous avez besoin.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>Le coffre « %1 » ne peut pas être enregistré car le lecteur qui le contient est plein.

Libérez de la place sur ce lecteur en dehors du coffre (le coffre se trouve dans %2), par exemple en supprimant ou en déplaçant d&apos;autres fichiers dont vous n&apos;avez plus besoin : les fichiers supprimés dans le coffre ne rendent leur place qu&apos;une fois le coffre enregistré. Le coffre est enregistré dès qu&apos;il y a de la place ; d&apos;ici là, vos dernières modifications ne sont conservées que tant que le programme est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Les modifications apportées à ce coffre depuis son dernier enregistrement ne sont pas sur son lecteur et peuvent être perdues si la mise à jour est installée maintenant.

Pour les conserver, choisissez Revenir : la mise à jour n&apos;est pas installée. Libérez de la place sur ce lecteur ou vérifiez qu&apos;il est branché et accessible en écriture, puis installez de nouveau la mise à jour.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Le lecteur du coffre &quot;%1&quot; a été retiré alors que le coffre était ouvert. Plus rien n&apos;est écrit dans le coffre, et les modifications non encore enregistrées sont conservées dans ce programme : remettez le lecteur en place, et elles y seront enregistrées. D&apos;ici là, ne quittez pas le programme.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Le mot de passe a été modifié. Les fichiers de clés de ces coffres restent tels quels pour l&apos;instant, car une autre copie du programme les écrit : %1. Chacun suivra le nouveau mot de passe dès que ce programme écrira de nouveau le coffre.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Les notes du programme sur les restaurations passées n&apos;ont pas pu être écrites sous le nouveau mot de passe. Tant qu&apos;aucune restauration ne s&apos;est de nouveau terminée, une restauration interrompue n&apos;est pas achevée au prochain démarrage : sa note est mise de côté et vous est signalée, et rien de ce qu&apos;elle désigne n&apos;est déplacé ni supprimé.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Ce programme écrit de nouveau le coffre %1, mais son fichier de clés %2 n&apos;a pas pu être mis à votre mot de passe actuel : il s&apos;ouvre toujours avec l&apos;ancien. Un nouvel essai aura lieu à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>À côté du coffre « %1 » ou à l&apos;intérieur se trouve un dossier portant le nom qu&apos;une restauration donne au dossier qu&apos;elle met de côté, mais aucune restauration de ce programme ne l&apos;a noté :

%2

Il a été laissé tel quel, et rien n&apos;en a été repris dans le coffre. Vérifiez-le vous-même et supprimez-le une fois sûr qu&apos;il ne contient rien dont vous avez besoin.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Le dossier %2 du coffre &quot;%1&quot; a été remplacé par le dossier d&apos;un autre coffre alors que le coffre était ouvert. Rien de &quot;%1&quot; n&apos;y est écrit, et ses modifications non encore enregistrées sont conservées dans ce programme : remettez le dossier propre du coffre à %2, et elles y seront enregistrées. D&apos;ici là, ne quittez pas le programme.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Le dossier %2 du coffre &quot;%1&quot; a été remplacé par une autre copie du coffre alors que le coffre était ouvert. Rien n&apos;est écrit dans cette copie, et les modifications non encore enregistrées sont conservées dans ce programme : remettez à %2 le dossier à partir duquel le coffre a été ouvert, et elles y seront enregistrées. D&apos;ici là, ne quittez pas le programme.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Un autre programme a modifié les mêmes éléments du coffre %1 que ce programme et écrit maintenant le coffre. Les versions faites ici ne sont conservées que dans ce programme jusqu&apos;à ce qu&apos;il écrive de nouveau le coffre ; ne quittez donc pas le programme avant :

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>Les données stockées de ces fichiers du coffre %1 ne contiennent pas ce qu&apos;indiquent leurs enregistrements : elles ont été modifiées ou tronquées en dehors de ce programme. Chaque fichier est lu aussi loin que vont ses données stockées, et son enregistrement est conservé. Restaurez ces fichiers à partir d&apos;une sauvegarde :

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>Le coffre %1 peut de nouveau être modifié ici : son dossier et son fichier de verrou sont de nouveau en place, et ce programme détient de nouveau le verrou.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>Le coffre %1 peut de nouveau être modifié ici : ce programme en détient maintenant le verrou.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Tant que ce programme n&apos;écrit pas à nouveau le coffre, les modifications faites ici ne sont conservées que pendant qu&apos;il fonctionne.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Une autre copie du programme a repris le coffre %1 pendant que ce programme était arrêté ou avait perdu son verrou, et le modifie maintenant. Les modifications faites ici qui ne sont pas encore enregistrées sont conservées dans ce programme tant qu&apos;il fonctionne, et enregistrées dès qu&apos;il écrit à nouveau le coffre (quand l&apos;autre copie le ferme). D&apos;ici là, le coffre est ouvert ici en lecture seule.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>Le coffre %1 est utilisé depuis deux endroits dont les verrous ne s&apos;atteignent pas : une autre copie du programme (sur %2, depuis %3) le détient aussi. Il est ouvert ici en lecture seule, et là-bas aussi. Ceci est revérifié toutes les quelques secondes : dès qu&apos;un seul des deux le détient, celui-ci l&apos;écrit à nouveau. Pour cela, fermez-le à l&apos;un des deux endroits (déconnectez-vous là-bas).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Ajouter un partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Sauvegarder les données des coffres</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistance en ligne...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mes coffres</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurer les données des coffres</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Déplacement des éléments...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Copie de l&apos;élément...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Déplacement de l&apos;élément...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l&apos;élément...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Impossible de déplacer &apos;%1&apos; vers &apos;%2&apos; !</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Supprimer la référence</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mes fichiers protégés</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Veuillez utiliser des caractères anglais</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Clavier virtuel</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nom de l&apos;élément actuel non valide.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d&apos;élément en double.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nom de classe non valide dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajoutez un coffre ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajoutez un fichier ou créez un dossier ici</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Échec du déplacement de &apos;%1&apos; vers &apos;%2&apos; !</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Échec de la copie de &apos;%1&apos; vers &apos;%2&apos; !</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Le dossier %1 est endommagé : son index ne peut pas être lu. Rien ne peut y être placé tant que le coffre n&apos;est pas réparé (Propriétés du coffre, « Réparer le coffre »).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>Le coffre %1 a été supprimé, mais ses dossiers endommagés n&apos;ont pas pu être lus : %2. Les fichiers stockés pour eux ont été laissés dans %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Ce dossier est endommagé : son index ne peut pas être lu. Réparez le coffre pour récupérer ses fichiers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>« %1 » dans %2 a été modifié par un autre programme et ici : la version de l&apos;autre programme est conservée sous « %1 », celle faite ici sous « %3 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>« %1 » dans %2, supprimé ici, a été modifié par un autre programme : sa version est conservée.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>Le dossier « %1 » dans %2 a été renommé « %3 » par un autre programme : ce nom est conservé, et le nom donné ici, « %1 », ne l&apos;est pas. Rien de son contenu n&apos;est perdu.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Un autre programme a aussi enregistré un élément nommé « %1 » dans %2 : celui-ci garde le nom, et celui fait ici est conservé sous « %3 ».</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Le système a donné cette raison : %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 n&apos;est pas le fichier de verrou du programme (%2) : rien de ce coffre n&apos;est donc écrit ici.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>un lien ou pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>il porte d&apos;autres noms</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Il désigne le programme sur %1, depuis %2, comme son détenteur. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Seuls les comptes du groupe du dossier du coffre peuvent partager le coffre : une fois qu&apos;aucune copie du programme n&apos;a le coffre ouvert, le compte auquel appartient le fichier peut le supprimer, et le prochain chargement le recrée pour le groupe.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 ne peut pas être utilisé ici (%2) ; rien de ce coffre n&apos;est donc écrit ici.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Ceci est revérifié toutes les quelques secondes : dès qu&apos;il est déplacé ou supprimé, le programme y crée son fichier de verrou et écrit à nouveau le coffre.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l&apos;assistant de nouvel appareil.

Cet assistant vous guide pour configurer une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Sélectionnez un lecteur USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d&apos;installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Appareil configuré avec succès !

Vous pouvez maintenant fermer l&apos;assistant et retirer l&apos;appareil.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Cette clé USB est déjà configurée. Choisissez un autre lecteur.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être écrits sur la clé USB :

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Impossible d&apos;enregistrer la liste des coffres.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai de l&apos;application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes :</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = délai désactivé</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours :</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmer la suppression des fichiers</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée :</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement des sauvegardes</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données de l&apos;application</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes conservées :</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Dossier Favoris</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettre de lecteur</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Cette option permet de changer le mot de passe d&apos;un coffre particulier.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Autoriser un mot de passe par coffre</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si cette case est cochée, l&apos;application démarre à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Ce bouton efface le mot de passe mémorisé proposé sur l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>effacer le mot de passe mémorisé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Sur ce système, les coffres ne sont pas montés avec une lettre de lecteur : avec ce choix, ils ne s&apos;ouvrent que dans cette fenêtre. Le choix s&apos;applique à partir de la prochaine connexion.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>Le nouvel emplacement de montage s&apos;applique à partir de la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Sauvegarder les données des coffres</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Ajouter un coffre</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenue dans l&apos;assistant de restauration.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Cet assistant vous guide pour restaurer vos données à partir d&apos;une sauvegarde précédente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Choisissez l&apos;emplacement à restaurer depuis le fichier de sauvegarde, puis cliquez sur « Suivant ».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez la sauvegarde à restaurer, puis cliquez sur « Suivant ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n&apos;est pas disponible. &lt;/p&gt;&lt;p&gt;La sauvegarde contient une copie de la clé, protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Saisissez le mot de passe utilisé lors de la sauvegarde, puis cliquez sur « Suivant ».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mot de passe :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Le mot de passe saisi est incorrect. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Revenez en arrière et réessayez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En cliquant sur « Restaurer », vous remplacez toutes les données du coffre sélectionné par celles de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur « Précédent » si vous devez modifier quelque chose avant de continuer.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restauration des données de la sauvegarde.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aucun autre fichier de sauvegarde n&apos;est disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Données restaurées avec succès !&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez maintenant fermer l&apos;assistant et accéder aux données restaurées.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre non répertorié</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>Le nom de coffre « %1 » enregistré dans cette sauvegarde ne peut pas servir de nom de dossier.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Choisissez le dossier où enregistrer le coffre.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>La sauvegarde n&apos;a pas pu être copiée entièrement. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>La sauvegarde n&apos;a pas pu être copiée entièrement. Le coffre %1 est resté inchangé.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le coffre %1.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>Le coffre %1 n&apos;a pas pu être restauré depuis cette sauvegarde. Il est resté inchangé.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d&apos;écrire la structure du coffre. Le programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Le coffre n&apos;a pas pu être restauré depuis cette sauvegarde.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Cette sauvegarde est endommagée et ne peut pas être restaurée.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Cette sauvegarde ne peut pas être restaurée.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>Le coffre %1 a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>Le dossier du coffre %1 n&apos;a pas pu être remplacé : %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Pendant la restauration de la sauvegarde, %1 a été remplacé par quelque chose que ce programme n&apos;a pas créé. La restauration s&apos;est arrêtée et n&apos;a touché à rien d&apos;autre.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>Le coffre %1 a été restauré, mais %2 a été remplacé entre-temps par quelque chose que ce programme n&apos;a pas créé. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>La restauration n&apos;a pas commencé : le programme n&apos;a pas pu la noter dans son dossier de paramètres %1 (%2). Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>Le coffre %1 n&apos;a pas été rouvert : son dossier n&apos;est plus celui à partir duquel il a été chargé.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Sélectionnez ci-dessous un fichier à restaurer :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (révision %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>la révision n&apos;existe plus.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>la révision est plus courte qu&apos;un en-tête de fichier.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>la révision est plus courte que lorsqu&apos;elle a été listée.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>la révision a changé depuis qu&apos;elle a été listée.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>La version précédente %1 n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>La version précédente %1 n&apos;a pas pu être restaurée : %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>la révision est un lien, pas un fichier.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>la révision n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>La version précédente %1 est réécrite, mais elle n&apos;est pas encore en sécurité sur le disque : %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>son dossier n&apos;a pas pu être synchronisé, donc un plantage pourrait encore l&apos;annuler.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>le coffre n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>Keepwell - Updates configuration</source>
        <translation>Keepwell - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour ?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d&apos;utiliser %1.
Vous utilisez %1 %2. Aucune mise à jour n&apos;est disponible pour l&apos;instant.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Le serveur de mises à jour est injoignable. Vérifiez votre connexion Internet et réessayez plus tard.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Cette copie de VYN Keepwell a été compilée sans clé de mise à jour ; elle ne peut donc ni rechercher de mises à jour ni les installer.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synchroniser les fichiers maintenant.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Les informations de version sont à jour.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n fichier doit être synchronisé.</numerusform>
            <numerusform>%n fichiers doivent être synchronisés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Le suivi des versions doit mettre à jour les informations de %n fichier.</numerusform>
            <numerusform>Le suivi des versions doit mettre à jour les informations de %n fichiers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier de destination :</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture : %1
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture : %1
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1
Erreur : %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Le fichier [%1] est verrouillé.
Fermez l&apos;application qui le verrouille, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>Le fichier %1 a été modifié dans son coffre depuis que vous l&apos;avez ouvert ; votre modification n&apos;a donc pas remplacé cette version : elle est conservée à côté sous le nom %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>Le fichier %1 a été modifié dans son coffre depuis que vous l&apos;avez ouvert, et votre modification n&apos;a pas pu être conservée à côté (%2). Votre modification reste dans cette copie.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>Le fichier %1 ne se trouve plus dans un coffre ouvert ; la modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>Impossible d&apos;enregistrer le coffre %1 (erreur %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Les modifications laissées par une exécution précédente dans des fichiers ouverts ont été réécrites dans leurs coffres :
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>Les dernières modifications de %1 n&apos;ont pas pu être enregistrées dans le coffre. La copie est conservée dans %2, lisible par vous seul, et sera réécrite à votre prochaine connexion ; vous pouvez aussi l&apos;ouvrir depuis cet endroit.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>Le fichier %1 a été modifié ailleurs depuis son ouverture (remplacé ou supprimé, peut-être par un autre programme sur le même coffre) ; votre modification n&apos;y a donc pas été enregistrée. Votre modification reste dans cette copie ; le verrouillage la conserve dans %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>La modification de %1 n&apos;a pas pu être enregistrée dans son coffre (%2). La copie est conservée ; elle sera réécrite à sa prochaine modification ou à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (son coffre n&apos;est pas ouvert)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (l&apos;index de son dossier ne peut pas être lu)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (le coffre n&apos;a pas pu être enregistré, erreur %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Une exécution précédente a laissé dans %1 des fichiers ouverts dont on n&apos;a pas pu vérifier s&apos;ils contiennent des modifications pas encore dans leurs coffres, car aucun dossier n&apos;a pu être créé à côté pour les conserver. Aucun n&apos;a été effacé : ils restent là, lisibles par vous seul. Ouvrez depuis cet endroit ceux dont vous avez encore besoin.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>Le dossier de %1 est occupé dans son coffre, votre modification attend donc : elle sera réécrite dès que le dossier sera libre.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n de plus</numerusform>
            <numerusform>et %n de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Les modifications laissées par une exécution précédente dans des fichiers ouverts n&apos;ont pas encore pu être réécrites dans leurs coffres :
%1
Elles sont conservées ici, lisibles par vous seul :
%2
Ouvrez-les depuis cet endroit, ou libérez le lecteur (ou ouvrez le coffre) et reconnectez-vous : elles seront réécrites à la prochaine connexion.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Une exécution précédente a laissé dans %1 des fichiers ouverts dont on n&apos;a pas pu vérifier s&apos;ils contiennent des modifications pas encore dans leurs coffres, car aucun dossier n&apos;a pu être créé à côté pour les conserver. Aucun n&apos;a été effacé : chacun reste là où il est, lisible par vous seul :
%2
Ouvrez depuis cet endroit ceux dont vous avez encore besoin.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Ces fichiers ont été modifiés ou supprimés ailleurs depuis qu&apos;une exécution précédente les a ouverts ; les modifications laissées par cette exécution n&apos;ont donc pas été réécrites :
%1
Les modifications sont conservées ici :
%2
Choisissez un dossier où les garder, ou laissez-les là jusqu&apos;à votre prochaine connexion.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>Le coffre de %1 est modifié par une autre copie du programme : votre modification n&apos;y a donc pas encore été enregistrée. Votre édition est conservée dans cette copie et réécrite dès que cette copie fermera le coffre.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Ces fichiers ont été modifiés dans leurs coffres depuis qu&apos;une exécution précédente les a ouverts ; les modifications laissées par cette exécution ne les ont donc pas remplacés. Chacune est conservée à côté de son fichier, sous le nom indiqué ici :
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mise à jour des informations du dossier</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un indice de mot de passe vous aide à vous en souvenir. Il doit être assez clair pour vous le rappeler, mais assez vague pour que personne d&apos;autre ne puisse le deviner.&lt;/p&gt;&lt;p&gt;Exemple : pour le mot de passe &lt;i&gt;Rex2011!dog&lt;/i&gt;, l&apos;indice pourrait être &lt;i&gt;chiot&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Temps restant estimé :    0,00 minute</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé :</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell End-User Licence Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and VYN Security BV, the maker of VYN Keepwell (the software). By installing or using the software you accept it. If you do not accept it, do not install or use the software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the software on the computers and USB flash drives you own or control, for your own files.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Your password.&lt;/b&gt; The software keeps your files encrypted with a key made from your password. The password is not stored anywhere and cannot be recovered: if you lose it, the files in your vaults cannot be opened, by you or by the maker.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; You may not sell, rent or lend the software, nor remove its notices.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Backups.&lt;/b&gt; Keep backups of the files that matter to you. Storage media fail and flash drives get lost.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The software is provided as it is, without warranty of any kind. To the extent the law allows, the maker is not liable for any loss of data or other damage arising from its use.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Updates.&lt;/b&gt; The software may ask whether a newer version exists. It sends no files and no passwords.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrat de licence utilisateur final de VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Ce contrat est conclu entre vous et VYN Security BV, l&apos;éditeur de VYN Keepwell (le logiciel). En installant ou en utilisant le logiciel, vous l&apos;acceptez. Si vous ne l&apos;acceptez pas, n&apos;installez pas et n&apos;utilisez pas le logiciel.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; Vous pouvez installer et utiliser le logiciel sur les ordinateurs et les clés USB que vous possédez ou contrôlez, pour vos propres fichiers.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Votre mot de passe.&lt;/b&gt; Le logiciel chiffre vos fichiers avec une clé dérivée de votre mot de passe. Le mot de passe n&apos;est enregistré nulle part et ne peut pas être récupéré : si vous le perdez, les fichiers de vos coffres ne pourront être ouverts ni par vous ni par l&apos;éditeur.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; Vous ne pouvez ni vendre, ni louer, ni prêter le logiciel, ni en retirer les mentions.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Sauvegardes.&lt;/b&gt; Sauvegardez les fichiers qui comptent pour vous. Les supports de stockage tombent en panne et les clés USB se perdent.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Absence de garantie.&lt;/b&gt; Le logiciel est fourni en l&apos;état, sans garantie d&apos;aucune sorte. Dans la mesure permise par la loi, l&apos;éditeur n&apos;est pas responsable de la perte de données ni d&apos;autres dommages résultant de son utilisation.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Mises à jour.&lt;/b&gt; Le logiciel peut vérifier si une version plus récente existe. Il n&apos;envoie ni fichiers ni mots de passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installer sur cet ordinateur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nom de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installer sur cette clé USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Sélectionnez un lecteur USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des caractères spéciaux (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>Copie de VYN Keepwell sur la clé USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur votre ordinateur. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur la clé USB. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Aucun fichier d&apos;index n&apos;a été trouvé pour ce coffre. Lancez une réparation !</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>Le coffre de %1 est inutilisable : son fichier de version est illisible.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>Le coffre de %1 est inutilisable : son nom n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Impossible d&apos;écrire la structure du coffre dans « %1 ». Vérifiez que vous pouvez écrire dans ce dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Impossible d&apos;enregistrer la liste des coffres. Vérifiez le dossier et réessayez.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Votre mot de passe doit comporter au moins six caractères. Vérifiez votre saisie.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Les mots de passe ne correspondent pas. Vérifiez vos deux saisies.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être écrits sur la clé USB :

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell n&apos;a pas pu être copié sur la clé USB.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>Le paquet téléchargé ne contient aucun programme pour la clé USB.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Aucune clé USB n&apos;est branchée : branchez-en une pour y installer le programme.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Cette copie de VYN Keepwell a été compilée sans clé de mise à jour : le programme lui-même ne peut pas être copié sur la clé USB, seuls votre coffre et vos réglages le peuvent.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>Le coffre de %1 est inutilisable : son fichier %2 est endommagé. Le coffre est laissé tel quel. Une fois la configuration terminée, restaurez-le depuis une sauvegarde avec Restaurer les données des coffres.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Votre coffre et vos paramètres sont sur la clé USB. Appuyez sur Suivant pour terminer l&apos;installation sans le programme, ou sur Retour pour réessayer la copie.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossible de lire le fichier d&apos;état de synchronisation</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Échec de la synchronisation : le partenaire n&apos;existe pas</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 ignoré : le dossier est vide, mais contenait des fichiers lors de la dernière synchronisation</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 ignoré : le dossier du coffre est introuvable</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 laissé tel quel : un lien qui mène hors du dossier, nulle part ou vers un dossier parent</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Échec de la synchronisation : le coffre %1 n&apos;est pas chargé</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Échec de la synchronisation : %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Impossible de lire la liste des partenaires de synchronisation</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Aucun partenaire de synchronisation défini.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 ignoré : le dossier du coffre est illisible</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 ignoré : ce nom est inutilisable sur le disque</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>Impossible de copier %1 : %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>%1 copies inachevées laissées dans %2 par une synchronisation précédente ont été supprimées</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 ignoré : le fichier a changé pendant sa copie ; la prochaine synchronisation le copiera</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 ignoré : c&apos;est un lien, pas un dossier, donc rien du coffre n&apos;y a été écrit. Retirez ce partenaire de synchronisation dans les propriétés du coffre et choisissez le dossier lui-même.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>utilisateur numéro %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 ignoré : ce dossier appartient à %2, pas à vous, donc rien du coffre n&apos;y a été écrit. Retirez ce partenaire de synchronisation dans les propriétés du coffre et choisissez un dossier à vous.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 laissé tel quel : le coffre ne peut pas contenir ce nom (il contient l&apos;un de \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>c&apos;est le dossier du coffre %1, il s&apos;y trouve ou le contient</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>c&apos;est le dossier des paramètres du programme</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 ignoré : %2, donc rien du coffre n&apos;y a été écrit. Retirez ce partenaire de synchronisation dans les propriétés du coffre et choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 ignoré : ce dossier n&apos;a pas été confirmé pour la synchronisation sur cet ordinateur, donc rien du coffre n&apos;y a été écrit. Confirmez-le lorsque la prochaine synchronisation le demandera.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 ignoré : le dossier choisi pour ce partenaire de synchronisation sur cet ordinateur est %2, pas celui-ci, donc rien du coffre n&apos;y a été écrit. Quelqu&apos;un qui peut écrire dans le dossier du coffre a peut-être modifié sa liste de partenaires : retirez ce partenaire de synchronisation dans les propriétés du coffre et ajoutez de nouveau le dossier voulu.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>État de synchronisation non écrit : le coffre n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;état de synchronisation : %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 recopié : il a été supprimé sur le disque, mais modifié dans le coffre depuis la dernière synchronisation</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 recopié : son dossier a été supprimé sur le disque, mais il a été ajouté ou modifié dans le coffre depuis la dernière synchronisation</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 recopié : il a été supprimé dans le coffre, mais modifié sur le disque depuis la dernière synchronisation</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 recopié : son dossier a été supprimé dans le coffre, mais il a été ajouté ou modifié sur le disque depuis la dernière synchronisation</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 a été modifié des deux côtés : il contient la version du coffre, et la version du disque est conservée sous %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 a été modifié des deux côtés : il contient la version du disque, et la version du coffre est conservée sous %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Laissé tel quel %1 : ce n&apos;est ni un fichier ni un dossier, seuls éléments qu&apos;un coffre contient</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>son chemin ne commence pas au dossier racine (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>c&apos;est le dossier %1, où les coffres sont présentés comme des dossiers, il s&apos;y trouve ou le contient</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>C&apos;est votre propre dossier.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Il se trouve sur un lecteur qui ne conserve pas de propriétaires : quiconque possède le lecteur peut le lire.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Aucun autre compte de cet ordinateur ne peut le lire.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Outre vous, les membres du groupe %1 peuvent le lire.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Outre vous, les membres du groupe %1 peuvent le lire : %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 ignoré : tous les comptes de cet ordinateur peuvent lire ce dossier, et il n&apos;a pas été confirmé pour la synchronisation sur cet ordinateur, donc rien du coffre n&apos;y a été écrit. Si vous voulez y avoir les fichiers du coffre en clair, supprimez ce partenaire de synchronisation dans les propriétés du coffre et ajoutez de nouveau le dossier.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Non synchronisé %1 : ces noms ne diffèrent que par la casse, que le coffre ne peut pas distinguer. Renommez-les tous sauf un.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>Impossible de renommer %1 en %2 : %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>Impossible de renommer %1 pour le garder à côté de ce qui l&apos;a remplacé : %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 a été remplacé par un fichier à %2 : le dossier est conservé sous %3 jusqu&apos;à ce que sa suppression soit confirmée ou refusée</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 a été remplacé par un dossier à %2 : le fichier est conservé sous %3 jusqu&apos;à ce que sa suppression soit confirmée ou refusée</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 a retrouvé son nom : une synchronisation précédente a été interrompue pendant qu&apos;elle le renommait</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 laissé tel quel : une synchronisation a été interrompue pendant qu&apos;elle renommait un élément de ce dossier, et a laissé cet élément sous le nom caché %2. Rendez-lui son nom, puis synchronisez à nouveau.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 et %2 non synchronisés : les deux côtés l&apos;ont renommé différemment : choisissez un nom.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progression de la synchronisation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synchronisation du coffre %1 sur %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Aucun élément n&apos;a été synchronisé</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La réparation s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>La synchronisation s&apos;est terminée avec des erreurs.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La synchronisation s&apos;est terminée avec succès.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmation de suppression</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous sera supprimé définitivement. Voulez-vous continuer ?
Si vous continuez, vous ne pourrez plus récupérer ce fichier.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 non supprimé : son chemin passe par un lien ou sort du dossier synchronisé</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Lorsqu&apos;un fichier a été modifié des deux côtés, ou modifié d&apos;un côté et supprimé de l&apos;autre, les deux versions sont conservées : la liste indique chaque fichier et la copie gardée à côté.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>La synchronisation s&apos;est terminée avec des conflits.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>La réponse Ne pas supprimer n&apos;a pas pu être enregistrée : la prochaine synchronisation demandera de nouveau</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Non effectué ; la prochaine synchronisation réessaiera :</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>et %1 de plus, listés dans la fenêtre</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - État de synchronisation du coffre %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Éléments à copier du coffre vers le disque :</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Éléments à copier du disque vers le coffre :</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Éléments à supprimer du disque :</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Éléments à supprimer du coffre :</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Le coffre est synchronisé</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 a été écrit par deux programmes : la version la plus récente garde le nom, la précédente est conservée à côté sous le nom %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Éléments qui désignaient les mêmes données enregistrées qu&apos;un autre élément du coffre, après un plantage antérieur : %1. Les deux sont conservés, chacun désormais sur sa propre copie.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Éléments qui désignent les mêmes données enregistrées qu&apos;un autre élément du coffre, après un plantage antérieur : %1. Les deux sont conservés ; une modification par l&apos;un apparaît dans l&apos;autre. Copiez un tel fichier pour lui donner ses propres données.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Chemin complet :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Version du coffre :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin physique complet :</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Réparer le coffre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation :</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Activer les versions</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versions</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Définir les versions</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Choisissez un dossier avec lequel synchroniser :</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Impossible d&apos;ajouter le partenaire de synchronisation.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Impossible de retirer le partenaire de synchronisation.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Saisissez un nouveau mot de passe pour chiffrer la clé :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer en saisissant un mot de passe</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Impossible de définir le mot de passe du coffre.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Voulez-vous mettre le coffre à niveau vers la version la plus récente ?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Impossible de mettre le coffre à niveau.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Début de la réparation du fichier d&apos;index</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Annulé : les fichiers stockés restants ne sont pas examinés</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Entrées supprimées : %1, éléments restaurés : %2, dossiers créés : %3, fichiers ignorés : %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Impossible d&apos;enregistrer l&apos;index réparé. Les modifications sont conservées et seront enregistrées plus tard.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Aucun coffre à réparer.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>Le dossier du coffre %1 est absent, vide ou illisible : rien n&apos;a été réparé.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>Le coffre n&apos;est pas chargé et son index existe : connectez-vous au coffre avant de le réparer.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>Impossible d&apos;enregistrer les dernières modifications du coffre : rien n&apos;a été réparé.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>il ne se trouve pas à l&apos;emplacement de son nom</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Index du dossier %1 réécrit</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Entrée %1 supprimée : son fichier stocké est absent</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête est illisible</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>son nom stocké %1 n&apos;est pas un chemin sûr</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>l&apos;index de son dossier %1 est illisible</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>le chemin de son dossier %1 passe par un fichier</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Dossier %1 créé</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restauré</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 restauré sous le nom %2 : le nom était déjà pris</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>un autre dossier de chemin %1 existe</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>un fichier porte le nom du dossier %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Dossier %1 créé à partir de son index</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignoré : %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>Le coffre a été fermé pendant la réparation ; ce qui avait été réparé jusque-là est conservé.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>La réparation est terminée, mais %n fichier stocké a été ignoré : %1</numerusform>
            <numerusform>La réparation est terminée, mais %n fichiers stockés ont été ignorés : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Ni l&apos;index du coffre ni les fichiers stockés ne s&apos;ouvrent avec la clé de ce coffre : rien n&apos;a été réparé.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>L&apos;index endommagé %1 ne peut pas être mis de côté : rien n&apos;a été réparé.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>L&apos;index %1 ne peut pas être lu : mis de côté sous %2, reconstruit à partir des fichiers stockés</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Ancien index du dossier %1 supprimé</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>ses données stockées sont tronquées (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Le fichier de version endommagé %1 ne peut pas être réécrit : rien n&apos;a été réparé.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Le fichier de version %1 manquait : réécrit</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Le fichier de version %1 est endommagé : mis de côté sous le nom %2, réécrit</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>le fichier de clés endommagé n&apos;a pas pu être réécrit</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Le fichier de clés %1 ne peut pas être lu : mis de côté sous le nom %2, réécrit avec la clé du coffre</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>La réparation est terminée, mais certaines modifications apportées au coffre après %1 ont été perdues avec son journal endommagé et n&apos;ont pas pu être récupérées.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 ne peut pas être synchronisé avec le coffre : %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>et %n de plus, chacun nommé ci-dessus</numerusform>
            <numerusform>et %n de plus, chacun nommé ci-dessus</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>ses données stockées sont plus longues que son enregistrement (%1 sur %2 octets)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and VYN Security BV (the maker) and covers the VYN Keepwell software, its updates and its documentation (the software). By ticking the box below and going on, you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; The maker grants you a personal, non-exclusive, non-transferable licence to install and use the software on computers and flash drives you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Your data.&lt;/b&gt; The software encrypts your files with keys derived from your password. The maker never receives your password or your keys and cannot recover files if the password is lost. Keep your password and your backups safe.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; You may not rent, lease or sublicense the software, nor remove its notices. Parts of the software are open-source components under their own licences, which are listed with it; nothing here limits your rights under those licences.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Updates.&lt;/b&gt; The software may check for updates, as described below, and install them only when you agree.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The software is provided as is, without any warranty, to the extent the law allows. The maker is not liable for lost data or other damages arising from its use, to the extent the law allows.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. End.&lt;/b&gt; This licence ends when you fail to comply with it; you then remove the software.&lt;/p&gt;
&lt;p&gt;Questions: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Privacy: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrat de licence utilisateur final de VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Ce contrat est conclu entre vous et VYN Security BV (l&apos;éditeur) et couvre le logiciel VYN Keepwell, ses mises à jour et sa documentation (le logiciel). En cochant la case ci-dessous et en continuant, vous l&apos;acceptez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; L&apos;éditeur vous accorde une licence personnelle, non exclusive et non transférable pour installer et utiliser le logiciel sur les ordinateurs et clés USB que vous possédez ou contrôlez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Vos données.&lt;/b&gt; Le logiciel chiffre vos fichiers avec des clés dérivées de votre mot de passe. L&apos;éditeur ne reçoit jamais votre mot de passe ni vos clés et ne peut pas récupérer les fichiers si le mot de passe est perdu. Conservez votre mot de passe et vos sauvegardes en lieu sûr.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrictions.&lt;/b&gt; Vous ne pouvez ni louer, ni donner en crédit-bail, ni sous-licencier le logiciel, ni en retirer les mentions. Certaines parties du logiciel sont des composants open source sous leurs propres licences, indiquées avec lui ; rien ici ne limite vos droits au titre de ces licences.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Mises à jour.&lt;/b&gt; Le logiciel peut rechercher des mises à jour, comme décrit ci-dessous, et ne les installe qu&apos;avec votre accord.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Absence de garantie.&lt;/b&gt; Le logiciel est fourni en l&apos;état, sans aucune garantie, dans la mesure permise par la loi. L&apos;éditeur n&apos;est pas responsable des données perdues ni des autres dommages résultant de son utilisation, dans la mesure permise par la loi.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Fin.&lt;/b&gt; Cette licence prend fin si vous ne la respectez pas ; vous devez alors supprimer le logiciel.&lt;/p&gt;
&lt;p&gt;Questions : &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Confidentialité : &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrat de licence utilisateur final standard&lt;/h3&gt;&lt;p&gt;Le contrat standard de la gamme de produits VYN Security. Il s&apos;applique lorsqu&apos;un produit n&apos;est pas accompagné de son propre contrat.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h4&gt;Periodic checking for updates:&lt;/h4&gt;
&lt;p&gt;This application communicates periodically with a server on the Internet for the purpose of identifying and retrieving software updates.&lt;/p&gt;
&lt;p&gt;This behavior can be switched off in the check-for-updates dialog.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 is licensed under the Apache License, Version 2.0:&lt;/p&gt;
&lt;pre&gt;
                                 Apache License
                           Version 2.0, January 2004
                        http://www.apache.org/licenses/

   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION

   1. Definitions.

      &quot;License&quot; shall mean the terms and conditions for use, reproduction,
      and distribution as defined by Sections 1 through 9 of this document.

      &quot;Licensor&quot; shall mean the copyright owner or entity authorized by
      the copyright owner that is granting the License.

      &quot;Legal Entity&quot; shall mean the union of the acting entity and all
      other entities that control, are controlled by, or are under common
      control with that entity. For the purposes of this definition,
      &quot;control&quot; means (i) the power, direct or indirect, to cause the
      direction or management of such entity, whether by contract or
      otherwise, or (ii) ownership of fifty percent (50%) or more of the
      outstanding shares, or (iii) beneficial ownership of such entity.

      &quot;You&quot; (or &quot;Your&quot;) shall mean an individual or Legal Entity
      exercising permissions granted by this License.

      &quot;Source&quot; form shall mean the preferred form for making modifications,
      including but not limited to software source code, documentation
      source, and configuration files.

      &quot;Object&quot; form shall mean any form resulting from mechanical
      transformation or translation of a Source form, including but
      not limited to compiled object code, generated documentation,
      and conversions to other media types.

      &quot;Work&quot; shall mean the work of authorship, whether in Source or
      Object form, made available under the License, as indicated by a
      copyright notice that is included in or attached to the work
      (an example is provided in the Appendix below).

      &quot;Derivative Works&quot; shall mean any work, whether in Source or Object
      form, that is based on (or derived from) the Work and for which the
      editorial revisions, annotations, elaborations, or other modifications
      represent, as a whole, an original work of authorship. For the purposes
      of this License, Derivative Works shall not include works that remain
      separable from, or merely link (or bind by name) to the interfaces of,
      the Work and Derivative Works thereof.

      &quot;Contribution&quot; shall mean any work of authorship, including
      the original version of the Work and any modifications or additions
      to that Work or Derivative Works thereof, that is intentionally
      submitted to Licensor for inclusion in the Work by the copyright owner
      or by an individual or Legal Entity authorized to submit on behalf of
      the copyright owner. For the purposes of this definition, &quot;submitted&quot;
      means any form of electronic, verbal, or written communication sent
      to the Licensor or its representatives, including but not limited to
      communication on electronic mailing lists, source code control systems,
      and issue tracking systems that are managed by, or on behalf of, the
      Licensor for the purpose of discussing and improving the Work, but
      excluding communication that is conspicuously marked or otherwise
      designated in writing by the copyright owner as &quot;Not a Contribution.&quot;

      &quot;Contributor&quot; shall mean Licensor and any individual or Legal Entity
      on behalf of whom a Contribution has been received by Licensor and
      subsequently incorporated within the Work.

   2. Grant of Copyright License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      copyright license to reproduce, prepare Derivative Works of,
      publicly display, publicly perform, sublicense, and distribute the
      Work and such Derivative Works in Source or Object form.

   3. Grant of Patent License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      (except as stated in this section) patent license to make, have made,
      use, offer to sell, sell, import, and otherwise transfer the Work,
      where such license applies only to those patent claims licensable
      by such Contributor that are necessarily infringed by their
      Contribution(s) alone or by combination of their Contribution(s)
      with the Work to which such Contribution(s) was submitted. If You
      institute patent litigation against any entity (including a
      cross-claim or counterclaim in a lawsuit) alleging that the Work
      or a Contribution incorporated within the Work constitutes direct
      or contributory patent infringement, then any patent licenses
      granted to You under this License for that Work shall terminate
      as of the date such litigation is filed.

   4. Redistribution. You may reproduce and distribute copies of the
      Work or Derivative Works thereof in any medium, with or without
      modifications, and in Source or Object form, provided that You
      meet the following conditions:

      (a) You must give any other recipients of the Work or
          Derivative Works a copy of this License; and

      (b) You must cause any modified files to carry prominent notices
          stating that You changed the files; and

      (c) You must retain, in the Source form of any Derivative Works
          that You distribute, all copyright, patent, trademark, and
          attribution notices from the Source form of the Work,
          excluding those notices that do not pertain to any part of
          the Derivative Works; and

      (d) If the Work includes a &quot;NOTICE&quot; text file as part of its
          distribution, then any Derivative Works that You distribute must
          include a readable copy of the attribution notices contained
          within such NOTICE file, excluding those notices that do not
          pertain to any part of the Derivative Works, in at least one
          of the following places: within a NOTICE text file distributed
          as part of the Derivative Works; within the Source form or
          documentation, if provided along with the Derivative Works; or,
          within a display generated by the Derivative Works, if and
          wherever such third-party notices normally appear. The contents
          of the NOTICE file are for informational purposes only and
          do not modify the License. You may add Your own attribution
          notices within Derivative Works that You distribute, alongside
          or as an addendum to the NOTICE text from the Work, provided
          that such additional attribution notices cannot be construed
          as modifying the License.

      You may add Your own copyright statement to Your modifications and
      may provide additional or different license terms and conditions
      for use, reproduction, or distribution of Your modifications, or
      for any such Derivative Works as a whole, provided Your use,
      reproduction, and distribution of the Work otherwise complies with
      the conditions stated in this License.

   5. Submission of Contributions. Unless You explicitly state otherwise,
      any Contribution intentionally submitted for inclusion in the Work
      by You to the Licensor shall be under the terms and conditions of
      this License, without any additional terms or conditions.
      Notwithstanding the above, nothing herein shall supersede or modify
      the terms of any separate license agreement you may have executed
      with Licensor regarding such Contributions.

   6. Trademarks. This License does not grant permission to use the trade
      names, trademarks, service marks, or product names of the Licensor,
      except as required for reasonable and customary use in describing the
      origin of the Work and reproducing the content of the NOTICE file.

   7. Disclaimer of Warranty. Unless required by applicable law or
      agreed to in writing, Licensor provides the Work (and each
      Contributor provides its Contributions) on an &quot;AS IS&quot; BASIS,
      WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or
      implied, including, without limitation, any warranties or conditions
      of TITLE, NON-INFRINGEMENT, MERCHANTABILITY, or FITNESS FOR A
      PARTICULAR PURPOSE. You are solely responsible for determining the
      appropriateness of using or redistributing the Work and assume any
      risks associated with Your exercise of permissions under this License.

   8. Limitation of Liability. In no event and under no legal theory,
      whether in tort (including negligence), contract, or otherwise,
      unless required by applicable law (such as deliberate and grossly
      negligent acts) or agreed to in writing, shall any Contributor be
      liable to You for damages, including any direct, indirect, special,
      incidental, or consequential damages of any character arising as a
      result of this License or out of the use or inability to use the
      Work (including but not limited to damages for loss of goodwill,
      work stoppage, computer failure or malfunction, or any and all
      other commercial damages or losses), even if such Contributor
      has been advised of the possibility of such damages.

   9. Accepting Warranty or Additional Liability. While redistributing
      the Work or Derivative Works thereof, You may choose to offer,
      and charge a fee for, acceptance of support, warranty, indemnity,
      or other liability obligations and/or rights consistent with this
      License. However, in accepting such obligations, You may act only
      on Your own behalf and on Your sole responsibility, not on behalf
      of any other Contributor, and only if You agree to indemnify,
      defend, and hold each Contributor harmless for any liability
      incurred by, or claims asserted against, such Contributor by reason
      of your accepting any such warranty or additional liability.

   END OF TERMS AND CONDITIONS

   APPENDIX: How to apply the Apache License to your work.

      To apply the Apache License to your work, attach the following
      boilerplate notice, with the fields enclosed by brackets &quot;[]&quot;
      replaced with your own identifying information. (Don&apos;t include
      the brackets!)  The text should be enclosed in the appropriate
      comment syntax for the file format. We also recommend that a
      file or class name and description of purpose be included on the
      same &quot;printed page&quot; as the copyright notice for easier
      identification within third-party archives.

   Copyright [yyyy] [name of copyright owner]

   Licensed under the Apache License, Version 2.0 (the &quot;License&quot;);
   you may not use this file except in compliance with the License.
   You may obtain a copy of the License at

       http://www.apache.org/licenses/LICENSE-2.0

   Unless required by applicable law or agreed to in writing, software
   distributed under the License is distributed on an &quot;AS IS&quot; BASIS,
   WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
   See the License for the specific language governing permissions and
   limitations under the License.
&lt;/pre&gt;</source>
        <translation>&lt;h4&gt;Recherche périodique de mises à jour :&lt;/h4&gt;
&lt;p&gt;Cette application communique périodiquement avec un serveur sur Internet afin de trouver et de récupérer les mises à jour du logiciel.&lt;/p&gt;
&lt;p&gt;Ce comportement peut être désactivé dans la boîte de dialogue de recherche de mises à jour.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Ce produit comprend des logiciels développés par l&apos;OpenSSL Project pour l&apos;OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 est distribué sous la licence Apache, version 2.0 (en anglais) :&lt;/p&gt;
&lt;pre&gt;
                                 Apache License
                           Version 2.0, January 2004
                        http://www.apache.org/licenses/

   TERMS AND CONDITIONS FOR USE, REPRODUCTION, AND DISTRIBUTION

   1. Definitions.

      &quot;License&quot; shall mean the terms and conditions for use, reproduction,
      and distribution as defined by Sections 1 through 9 of this document.

      &quot;Licensor&quot; shall mean the copyright owner or entity authorized by
      the copyright owner that is granting the License.

      &quot;Legal Entity&quot; shall mean the union of the acting entity and all
      other entities that control, are controlled by, or are under common
      control with that entity. For the purposes of this definition,
      &quot;control&quot; means (i) the power, direct or indirect, to cause the
      direction or management of such entity, whether by contract or
      otherwise, or (ii) ownership of fifty percent (50%) or more of the
      outstanding shares, or (iii) beneficial ownership of such entity.

      &quot;You&quot; (or &quot;Your&quot;) shall mean an individual or Legal Entity
      exercising permissions granted by this License.

      &quot;Source&quot; form shall mean the preferred form for making modifications,
      including but not limited to software source code, documentation
      source, and configuration files.

      &quot;Object&quot; form shall mean any form resulting from mechanical
      transformation or translation of a Source form, including but
      not limited to compiled object code, generated documentation,
      and conversions to other media types.

      &quot;Work&quot; shall mean the work of authorship, whether in Source or
      Object form, made available under the License, as indicated by a
      copyright notice that is included in or attached to the work
      (an example is provided in the Appendix below).

      &quot;Derivative Works&quot; shall mean any work, whether in Source or Object
      form, that is based on (or derived from) the Work and for which the
      editorial revisions, annotations, elaborations, or other modifications
      represent, as a whole, an original work of authorship. For the purposes
      of this License, Derivative Works shall not include works that remain
      separable from, or merely link (or bind by name) to the interfaces of,
      the Work and Derivative Works thereof.

      &quot;Contribution&quot; shall mean any work of authorship, including
      the original version of the Work and any modifications or additions
      to that Work or Derivative Works thereof, that is intentionally
      submitted to Licensor for inclusion in the Work by the copyright owner
      or by an individual or Legal Entity authorized to submit on behalf of
      the copyright owner. For the purposes of this definition, &quot;submitted&quot;
      means any form of electronic, verbal, or written communication sent
      to the Licensor or its representatives, including but not limited to
      communication on electronic mailing lists, source code control systems,
      and issue tracking systems that are managed by, or on behalf of, the
      Licensor for the purpose of discussing and improving the Work, but
      excluding communication that is conspicuously marked or otherwise
      designated in writing by the copyright owner as &quot;Not a Contribution.&quot;

      &quot;Contributor&quot; shall mean Licensor and any individual or Legal Entity
      on behalf of whom a Contribution has been received by Licensor and
      subsequently incorporated within the Work.

   2. Grant of Copyright License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      copyright license to reproduce, prepare Derivative Works of,
      publicly display, publicly perform, sublicense, and distribute the
      Work and such Derivative Works in Source or Object form.

   3. Grant of Patent License. Subject to the terms and conditions of
      this License, each Contributor hereby grants to You a perpetual,
      worldwide, non-exclusive, no-charge, royalty-free, irrevocable
      (except as stated in this section) patent license to make, have made,
      use, offer to sell, sell, import, and otherwise transfer the Work,
      where such license applies only to those patent claims licensable
      by such Contributor that are necessarily infringed by their
      Contribution(s) alone or by combination of their Contribution(s)
      with the Work to which such Contribution(s) was submitted. If You
      institute patent litigation against any entity (including a
      cross-claim or counterclaim in a lawsuit) alleging that the Work
      or a Contribution incorporated within the Work constitutes direct
      or contributory patent infringement, then any patent licenses
      granted to You under this License for that Work shall terminate
      as of the date such litigation is filed.

   4. Redistribution. You may reproduce and distribute copies of the
      Work or Derivative Works thereof in any medium, with or without
      modifications, and in Source or Object form, provided that You
      meet the following conditions:

      (a) You must give any other recipients of the Work or
          Derivative Works a copy of this License; and

      (b) You must cause any modified files to carry prominent notices
          stating that You changed the files; and

      (c) You must retain, in the Source form of any Derivative Works
          that You distribute, all copyright, patent, trademark, and
          attribution notices from the Source form of the Work,
          excluding those notices that do not pertain to any part of
          the Derivative Works; and

      (d) If the Work includes a &quot;NOTICE&quot; text file as part of its
          distribution, then any Derivative Works that You distribute must
          include a readable copy of the attribution notices contained
          within such NOTICE file, excluding those notices that do not
          pertain to any part of the Derivative Works, in at least one
          of the following places: within a NOTICE text file distributed
          as part of the Derivative Works; within the Source form or
          documentation, if provided along with the Derivative Works; or,
          within a display generated by the Derivative Works, if and
          wherever such third-party notices normally appear. The contents
          of the NOTICE file are for informational purposes only and
          do not modify the License. You may add Your own attribution
          notices within Derivative Works that You distribute, alongside
          or as an addendum to the NOTICE text from the Work, provided
          that such additional attribution notices cannot be construed
          as modifying the License.

      You may add Your own copyright statement to Your modifications and
      may provide additional or different license terms and conditions
      for use, reproduction, or distribution of Your modifications, or
      for any such Derivative Works as a whole, provided Your use,
      reproduction, and distribution of the Work otherwise complies with
      the conditions stated in this License.

   5. Submission of Contributions. Unless You explicitly state otherwise,
      any Contribution intentionally submitted for inclusion in the Work
      by You to the Licensor shall be under the terms and conditions of
      this License, without any additional terms or conditions.
      Notwithstanding the above, nothing herein shall supersede or modify
      the terms of any separate license agreement you may have executed
      with Licensor regarding such Contributions.

   6. Trademarks. This License does not grant permission to use the trade
      names, trademarks, service marks, or product names of the Licensor,
      except as required for reasonable and customary use in describing the
      origin of the Work and reproducing the content of the NOTICE file.

   7. Disclaimer of Warranty. Unless required by applicable law or
      agreed to in writing, Licensor provides the Work (and each
      Contributor provides its Contributions) on an &quot;AS IS&quot; BASIS,
      WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or
      implied, including, without limitation, any warranties or conditions
      of TITLE, NON-INFRINGEMENT, MERCHANTABILITY, or FITNESS FOR A
      PARTICULAR PURPOSE. You are solely responsible for determining the
      appropriateness of using or redistributing the Work and assume any
      risks associated with Your exercise of permissions under this License.

   8. Limitation of Liability. In no event and under no legal theory,
      whether in tort (including negligence), contract, or otherwise,
      unless required by applicable law (such as deliberate and grossly
      negligent acts) or agreed to in writing, shall any Contributor be
      liable to You for damages, including any direct, indirect, special,
      incidental, or consequential damages of any character arising as a
      result of this License or out of the use or inability to use the
      Work (including but not limited to damages for loss of goodwill,
      work stoppage, computer failure or malfunction, or any and all
      other commercial damages or losses), even if such Contributor
      has been advised of the possibility of such damages.

   9. Accepting Warranty or Additional Liability. While redistributing
      the Work or Derivative Works thereof, You may choose to offer,
      and charge a fee for, acceptance of support, warranty, indemnity,
      or other liability obligations and/or rights consistent with this
      License. However, in accepting such obligations, You may act only
      on Your own behalf and on Your sole responsibility, not on behalf
      of any other Contributor, and only if You agree to indemnify,
      defend, and hold each Contributor harmless for any liability
      incurred by, or claims asserted against, such Contributor by reason
      of your accepting any such warranty or additional liability.

   END OF TERMS AND CONDITIONS

   APPENDIX: How to apply the Apache License to your work.

      To apply the Apache License to your work, attach the following
      boilerplate notice, with the fields enclosed by brackets &quot;[]&quot;
      replaced with your own identifying information. (Don&apos;t include
      the brackets!)  The text should be enclosed in the appropriate
      comment syntax for the file format. We also recommend that a
      file or class name and description of purpose be included on the
      same &quot;printed page&quot; as the copyright notice for easier
      identification within third-party archives.

   Copyright [yyyy] [name of copyright owner]

   Licensed under the Apache License, Version 2.0 (the &quot;License&quot;);
   you may not use this file except in compliance with the License.
   You may obtain a copy of the License at

       http://www.apache.org/licenses/LICENSE-2.0

   Unless required by applicable law or agreed to in writing, software
   distributed under the License is distributed on an &quot;AS IS&quot; BASIS,
   WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
   See the License for the specific language governing permissions and
   limitations under the License.
&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J&apos;accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Veuillez lire attentivement le contrat de licence suivant</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrat de licence utilisateur final de la clé USB&lt;/h3&gt;
&lt;p&gt;Ce contrat est conclu entre vous et le fabricant de votre clé USB (le fabricant) et couvre le logiciel et les appareils qu&apos;il fournit. En cochant la case ci-dessous, vous l&apos;acceptez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Utilisation.&lt;/b&gt; Vous pouvez utiliser le logiciel fourni sur les clés USB du fabricant avec ces clés, sur des ordinateurs que vous possédez ou contrôlez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Absence de garantie.&lt;/b&gt; Le logiciel est fourni en l&apos;état, dans la mesure permise par la loi ; la garantie du fabricant sur l&apos;appareil lui-même n&apos;est pas affectée.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Confidentialité.&lt;/b&gt; La manière dont le fabricant traite les données personnelles est décrite dans sa déclaration de confidentialité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>J&apos;ai lu et j&apos;accepte le contrat de licence et la &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;déclaration de confidentialité&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell pour clés USB&lt;/h3&gt;
&lt;p&gt;VYN Security BV accorde aux utilisateurs des clés USB du fabricant la licence d&apos;utiliser le VYN Keepwell fourni sur ces clés, sous réserve du contrat du fabricant ci-dessus. Votre mot de passe et vos clés ne quittent jamais votre ordinateur ni votre clé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Glissez-déposez des fichiers dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez-collez des fichiers dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Cliquez sur « Ajouter des fichiers » pour parcourir et ajouter des fichiers</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez la sauvegarde pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
