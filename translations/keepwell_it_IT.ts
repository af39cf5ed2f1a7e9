<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Tutti i diritti riservati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Aggiungi una cassaforte</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Non è stato possibile salvare prima la cassaforte; il backup contiene ciò che era sul disco.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>Non è stato possibile sigillare la chiave della cassaforte nel backup.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Impossibile leggere la cartella %1 del backup: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>Il backup contiene un collegamento, %1, che un ripristino non segue mai.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>Il backup contiene %1, che non è né un file né una cartella.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>Impossibile leggere la cartella di backup %1: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>Impossibile leggere lo spazio libero di %1: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Il ripristino di questo backup richiede %1, ma sull&apos;unità della cassaforte sono liberi solo %2.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>Mancano i dati archiviati di %1.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>I dati archiviati di %1 non sono un file.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>I dati archiviati di %1 sono troppo corti per contenere la loro intestazione.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>I dati archiviati di %1 sono più corti di quanto indica il loro record.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>I dati archiviati di %1 hanno un&apos;intestazione danneggiata.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>Impossibile leggere l&apos;indice della cartella %1.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>i suoi dati memorizzati sono un collegamento</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>i suoi dati memorizzati sono una cartella</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>i suoi dati memorizzati non sono né un file né una cartella</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>Non è stato possibile copiare %1: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 della cassaforte</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>un indice di cartella che nessuna cartella della cassaforte nomina</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>dati memorizzati che nessun file della cassaforte nomina</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>l&apos;indice di cartella di %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>una versione precedente di %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Le modifiche della cassaforte non si sono fermate per la fine del suo backup. Riprova quando è meno occupata.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Le ultime modifiche della cassaforte non sono state scritte nel suo registro, quindi il backup non ha potuto includerle. Liberate spazio sull&apos;unità della cassaforte e riprovate.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Ultimo backup</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>Il backup di %1 è incompleto.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>Il backup di %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>La cassaforte non c&apos;è più.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Inserisci la password attuale:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Inserisci la nuova password:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Reinserisci la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Un buon suggerimento ti ricorda la password senza rivelarla ad altri. Scrivi qualcosa che solo tu puoi collegare alla password.

Ad esempio, per la password &quot;Rover#2009&quot; il suggerimento potrebbe essere &quot;il mio primo cane e l&apos;anno in cui è arrivato&quot;.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustezza della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non chiedere più.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 is a link or has a second name, so it may lead to another file.</source>
        <translation>%1 è un collegamento o ha un secondo nome, quindi può portare a un altro file.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 non è un file normale (al suo posto c&apos;è una FIFO, un dispositivo o una cartella).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartiene a un altro account.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>Impossibile creare la cartella %1 (%2). Verifichi di poter scrivere nella propria cartella personale, poi blocchi e acceda di nuovo.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 è un collegamento, non una cartella propria.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartiene a un altro account.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 non è una cartella propria.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Lo sposti o lo rimuova, poi blocchi e acceda di nuovo: le casseforti verranno allora mostrate lì.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Le credenziali vengono inviate solo tramite https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di registro verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>Impossibile salvare la cassaforte &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Nessuna applicazione predefinita per aprire il documento [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale è stato rimosso manualmente. L&apos;errore è: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un file con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Impossibile copiare o spostare questi elementi: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>Impossibile copiare o tagliare %1: il percorso contiene il carattere &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 contiene già un file denominato &apos;%2&apos;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile cifrare il file selezionato. Potrebbe dipendere da un limite del file system della chiavetta USB o dall&apos;unità piena.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file &apos;%1&apos;. Sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da cifrare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegli una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 non riesce a estrarre alcuni degli elementi selezionati.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non riesce a creare una cartella nel percorso indicato.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>La cartella %1 non può essere copiata o spostata in sé stessa.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Inserisci un nome per la nuova cartella:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Inserisci un nuovo nome:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Hai scelto di eliminare la cassaforte [%1]. Verranno eliminati anche tutti i file che contiene. Continuare?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Eliminare davvero gli elementi selezionati?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Non puoi creare una cartella qui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con questo nome. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la cartella &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Rimuovere davvero la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L&apos;elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L&apos;estensione del file verrà modificata. Rinominarlo davvero?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con questo nome. Riprova.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrazione</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L&apos;applicazione non riesce a rinominare il file</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Hai superato il numero massimo (10) di tentativi di accesso. Attendi 1 minuto prima di riprovare.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore nella lettura del file delle casseforti (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte sulla chiavetta USB non c&apos;è. Crearne una nuova?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Come fare</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>La posizione della cassaforte è accessibile, ma non è stato possibile caricarla. Provare a ripararla?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opzioni</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Le opzioni valgono da subito, ma non è stato possibile salvarle nel file delle impostazioni; andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprova.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Impossibile cambiare la password.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>La password è stata cambiata, ma non è stato possibile aggiornare i file chiave di queste casseforti: %1. Se vengono aggiunte di nuovo, si aprono ancora con la vecchia password.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>La password è stata cambiata.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Si consiglia di cambiarla spesso per garantire il massimo livello di sicurezza. Cambiarla ora?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Attendi il completamento dell&apos;indice di ricerca...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protezione: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 liberi su %2 del disco (%3% in uso)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Proprietà della cartella</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Proprietà della cassaforte</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleziona una posizione per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>La cartella selezionata contiene già una cassaforte. Usa Aggiungi cassaforte esistente per aprirla.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con questo nome. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Impossibile scrivere la struttura della cassaforte in &quot;%1&quot;. Verifica di poter scrivere in questa cartella e riprova.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegli la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La cartella selezionata non contiene una cassaforte.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Esiste già una cassaforte con questo nome. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Esiste già una cassaforte con lo stesso nome.
Inserisci un nuovo nome</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere questa cassaforte. L&apos;errore è: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserisci la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Rimuovere davvero la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L&apos;elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Crea una nuova cassaforte</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Aggiungi una cassaforte esistente</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Le casseforti non possono essere mostrate come cartelle in &quot;Le mie casseforti&quot;; si aprono comunque in questa finestra.

Il motivo: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cassaforte danneggiata!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Rilevato un danno alla cassaforte. Provare a ripararla ora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Ripristina ora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Ripristina più tardi</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Rimuovi file orfani</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 non può continuare perché l&apos;unità USB in uso è stata rimossa. Fai clic su OK per uscire da %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Ricerca di aggiornamenti... attendere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell&apos;aggiornamento...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>L&apos;indirizzo del pacchetto non è un indirizzo https.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>L&apos;indirizzo del pacchetto non indica un file valido.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download non riuscito: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Il file del pacchetto è andato perso.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>Il server ha reindirizzato a un indirizzo non https: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>Il server ha reindirizzato troppe volte.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Impossibile verificare il pacchetto scaricato.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Impossibile aggiornare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L&apos;applicazione applicherà ora l&apos;aggiornamento e si riavvierà.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Il programma di aggiornamento non è riuscito a impostare i permessi.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Impossibile avviare il programma di aggiornamento.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recupero dell&apos;elenco dei file da sincronizzare...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Scegli una cartella con cui sincronizzare questa cartella:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c&apos;è nulla di cui fare il backup: la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nessun file di backup nella posizione dei backup</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Registrazione attivata, ma il file di registro non può essere creato qui:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Il programma verrà bloccato non appena il backup o il ripristino in corso sarà terminato.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Questa copia di VYN Keepwell è stata compilata senza chiave di aggiornamento, quindi non può verificare un pacchetto scaricato. Aggiornamenti e copie portatili non sono disponibili.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>L&apos;indice della cassaforte %1 è danneggiato e non può essere letto, quindi la cassaforte non può essere aperta. Vuoi ripararla ora? L&apos;indice danneggiato viene conservato accanto ai file della cassaforte.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>Il file %1 non è stato salvato: i suoi dati memorizzati nella cassaforte sono troncati o danneggiati e non possono essere letti per intero. Non è stato scritto nulla. Ripristina la cassaforte da un backup per riavere il file completo.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Non è stato possibile leggere l&apos;elenco delle casseforti: è danneggiato. È stato messo da parte come %1 e un elenco vuoto ne ha preso il posto. Le tue casseforti non sono state toccate: aggiungile di nuovo una per una con Aggiungi cassaforte esistente.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Il file delle chiavi %1 di questa cassaforte è danneggiato e non può essere letto, quindi qui nessuna password apre la cassaforte. Ripristina la cassaforte da un backup con Ripristina dati delle casseforti oppure, dove la cassaforte è ancora elencata e si apre, esegui Ripara cassaforte nelle sue Proprietà: la riparazione riscrive il file delle chiavi.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>La cassaforte non si apre con questa password. Se la password è corretta, il suo file delle chiavi %1 potrebbe essere danneggiato: ripristina la cassaforte da un backup oppure riparala dove è ancora elencata. Vuoi riprovare?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>La cartella %1 della cassaforte %2 è danneggiata: il suo indice non può essere letto, quindi i suoi file non vengono mostrati. Vuoi provare a riparare la cassaforte ora?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>Il file di versione della cassaforte %1 è danneggiato, quindi la cassaforte non può essere aperta. Vuoi ripararlo ora? La riparazione lo riscrive dall&apos;indice della cassaforte; il file danneggiato viene conservato accanto ai file della cassaforte.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>L&apos;indice della cassaforte %1 manca, quindi la cassaforte non può essere aperta. Vuoi ripararlo ora? La riparazione lo ricostruisce dai file memorizzati della cassaforte.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>Non è stato possibile rileggere tutte le modifiche apportate alla cassaforte %1 dopo %2: il suo registro è danneggiato. Le modifiche precedenti alla parte danneggiata sono state mantenute; quelle successive sono perse. Controlla i file che hai modificato da allora. Il registro danneggiato viene conservato accanto ai file della cassaforte.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Non disponibile mentre VYN Keepwell viene eseguito da un&apos;unità flash.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Non disponibile: questa copia di VYN Keepwell è stata compilata senza chiave di aggiornamento, quindi non può copiare una versione verificata del programma su un&apos;unità flash.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Collegare un&apos;unità flash USB per prepararla.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>In attesa che la sincronizzazione si fermi...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>La cassaforte in %1 non è utilizzabile: il suo file %2 è danneggiato. La cartella resta com&apos;è. Ripristina la cassaforte da un backup con Ripristina dati delle casseforti.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>L&apos;elenco delle casseforti %1 è danneggiato: non può essere letto e la password non può essere verificata con esso. Può metterlo da parte e iniziare con un elenco vuoto. La password che digiterà poi diventerà la password di accesso, e aggiungerà di nuovo le casseforti con Aggiungi cassaforte esistente, che verifica la password propria di ogni cassaforte.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Inizia con un elenco vuoto</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Digiti la password ancora una volta. Diventerà la password di accesso:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>Impossibile leggere la cartella %1 (permesso negato). Chiedi l&apos;accesso al suo proprietario o scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>Le due password non coincidono. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 appartiene a un altro account.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Altri account possono modificare %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 è un collegamento oppure non è un normale file o una normale cartella.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>Le impostazioni in %1 non vengono usate: %2

Viene invece usata la tua cartella delle impostazioni:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>il suo nome contiene un carattere non consentito su tutte le piattaforme (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>il suo nome è più lungo di quanto consenta il disco (255 byte)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>il suo indice della cartella è danneggiato e non può essere letto; ripara la cassaforte (Proprietà della cassaforte, «Ripara cassaforte»)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Questi elementi selezionati non sono stati salvati in %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Scegli una cartella...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Conserva le modifiche in</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto prima di essere completato. La cassaforte è rimasta com&apos;era prima del ripristino; ripristinala di nuovo se lo desideri ancora.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto. La cassaforte com&apos;era prima del ripristino è conservata in %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto e la copia ripristinata non è completa. La cassaforte è stata rimessa com&apos;era prima del ripristino.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto e la copia ripristinata non è completa. La cassaforte com&apos;era prima del ripristino è conservata in %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto dopo che la copia ripristinata aveva preso il posto della cassaforte. Il ripristino è stato completato: la cassaforte contiene i dati del backup.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto dopo che la copia ripristinata aveva preso il posto della cassaforte. Il ripristino è stato completato, ma non è stato possibile rimuovere la vecchia cartella della cassaforte %2: rimuovila tu stesso dopo aver controllato la cassaforte.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>La cartella &quot;%1&quot; contiene una nuova cassaforte non completata: la sua creazione è stata interrotta prima che la chiave fosse salvata, e non contiene file. Creare di nuovo la cassaforte in essa?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>La cartella &quot;%1&quot; contiene una nuova cassaforte non completata: la sua creazione è stata interrotta prima che la chiave fosse salvata, quindi non può essere aperta. Non contiene file; usare Nuova cassaforte su questa cartella per crearla di nuovo.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>Il nome è troppo lungo. Un nome può avere al massimo 255 byte; le lettere diverse da quelle latine semplici occupano da due a quattro byte ciascuna.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>La cassaforte %1 si trova su un&apos;unità di sola lettura, quindi non è possibile modificare nulla al suo interno.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>Il blocco ha interrotto la cifratura dei file in %1 prima della fine: i file non ancora nella cassaforte sono stati esclusi. Aggiungerli di nuovo.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Solo file e cartelle possono essere cifrati in una cassaforte. Sono stati esclusi:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>Il blocco ha interrotto il salvataggio dei file in %1 prima della fine: i file non ancora salvati lì sono stati esclusi. Salvarli di nuovo.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminazione...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Apri la copia conservata</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Sostituisci con la versione della cassaforte</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Un altro programma ha salvato la cartella %1 e il suo indice non può essere letto qui: è danneggiato o è stato scritto con un&apos;altra chiave. Non è stato scritto nulla sopra. Le modifiche fatte qui in quella cartella non sono ancora salvate; tutte le altre modifiche vengono salvate come sempre.

La cartella viene riprovata a ogni salvataggio. Se resta così, salva i file modificati di quella cartella fuori dalla cassaforte (Salva file in) e ripara la cassaforte (Proprietà della cassaforte, &quot;Ripara cassaforte&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 non può essere sincronizzata con la cassaforte: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Un ripristino della cassaforte &quot;%1&quot; era terminato, ma la rimozione della vecchia cartella della cassaforte è stata interrotta. Ora quella rimozione è terminata; la cassaforte contiene i dati del backup.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>L&apos;elenco delle casseforti %1 manca, quindi la password non può essere verificata con esso. Può iniziare con un elenco vuoto. La password che digiterà poi diventerà la password di accesso, e aggiungerà di nuovo le casseforti con Aggiungi cassaforte esistente, che verifica la password propria di ogni cassaforte.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>In %1 è stato creato un elenco delle casseforti vuoto, con la password digitata. Le casseforti non sono state toccate: aggiunga di nuovo ciascuna con Aggiungi cassaforte esistente.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Queste casseforti non hanno potuto essere lette e quindi non sono state aperte:

%1

Verifichi che ogni cartella esista e che possa aprirla, poi blocchi e acceda di nuovo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; in %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>Il nuovo elenco delle casseforti è stato salvato, ma il disco non ha potuto confermarlo.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>La data di questa modifica non è stata salvata nelle impostazioni: al prossimo avvio del programma, il promemoria per cambiare la password conterà dalla modifica precedente.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>non è stato possibile leggerlo: %1 Salvalo di nuovo più tardi.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>L&apos;eliminazione è stata annullata dopo %1 di %2 elementi. Gli altri sono rimasti com&apos;erano.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Questi nomi non sono UTF-8 valido, come deve essere ogni nome in una cassaforte, e sono stati esclusi; rinominateli e aggiungeteli di nuovo:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Un ripristino della cassaforte &quot;%1&quot; nella sua cartella è stato interrotto mentre spostava i file della cassaforte. I file della cassaforte di prima del ripristino sono conservati in %2: controlla la cassaforte e riporta da lì ciò che le manca.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>L&apos;elenco delle casseforti è stato salvato, ma il disco non ha potuto confermarlo.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Un altro programma ha modificato gli stessi elementi della cassaforte %1 di questo programma. Non è andato perso nulla:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>Il ripristino di una cassaforte è stato interrotto, ma la nota del programma su di esso non ha potuto essere letta (conservata come %1). Se manca una cassaforte che hai ripristinato, ripristinala di nuovo.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; in %2 è stato completato, ma il programma è stato fermato prima di poterlo annotare. La cassaforte contiene i dati del backup.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; in %2 è stato interrotto prima di essere completato. Non ne è stato conservato nulla; ripristinala di nuovo se lo desideri ancora.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Alcune modifiche non sono state messe in %1; restano dove sono:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Le modifiche apportate a questa cassaforte dall&apos;ultimo salvataggio non sono sulla sua unità e potrebbero andare perse se esci ora.

Per conservarle, scegli Indietro, libera spazio su quell&apos;unità o verifica che sia collegata e scrivibile, quindi scegli di nuovo Esci.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Le modifiche apportate a questa cassaforte dall&apos;ultimo salvataggio non sono sulla sua unità e potrebbero andare perse.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>La cassaforte &quot;%1&quot; non può essere salvata: non è possibile scrivere %2.

Verifica che l&apos;unità sia collegata e scrivibile. La cassaforte viene salvata non appena possibile; fino ad allora le tue ultime modifiche vengono conservate solo finché il programma è in esecuzione.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>Il ripristino della cassaforte &quot;%1&quot; è stato interrotto prima di essere completato. Ciò che ha lasciato in %2 non è stato rimosso, perché non si può essere certi che la cartella sia ancora la sua; la cassaforte non è nel tuo elenco. Controlla quella cartella, rimuovila se non contiene nulla di tuo e ripristina di nuovo la cassaforte se lo desideri ancora.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Impossibile aggiungere il file %1: l&apos;unità %2 che contiene la cassaforte è piena, o le resterebbe meno spazio di quello che la cassaforte richiede per salvare le sue modifiche.

Liberate spazio su quell&apos;unità, ad esempio eliminando i file che non vi servono più, e aggiungete di nuovo il file.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 era in scrittura tramite la cartella in My Vaults quando la cassaforte è stata bloccata: verificare che sia completo.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>La cartella delle impostazioni contiene una nota di un ripristino che non porta il controllo di questo programma, quindi potrebbe non essere stata scritta da questo programma (conservata come %1). Nulla di ciò che nomina è stato spostato o rimosso. Se manca una cassaforte che hai ripristinato, ripristinala di nuovo.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Il passaggio di archiviazione della cassaforte %1 è stato saltato: la cassaforte è modificata da un&apos;altra copia del programma.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>La nuova password è uguale a quella attuale, quindi la password non è stata cambiata. Inserisci una nuova password diversa.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>La sincronizzazione della cassaforte %1 è stata saltata: la cassaforte è modificata da un&apos;altra copia del programma.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>La cassaforte %1 è sincronizzata con la cartella %2 su questo computer, un collegamento creato prima che questa versione conservasse le cartelle scelte. I suoi file vi vengono copiati non cifrati. %3

Vuoi sincronizzare la cassaforte con %2?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Il pacchetto supera i %1 MiB che un aggiornamento può avere, quindi non è stato scaricato.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>La cartella &quot;%1&quot; si trova nella cartella della cassaforte %2, quindi lì non si può creare una cassaforte. Scegli una cartella al di fuori di essa.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Un&apos;altra copia del programma sta modificando la cassaforte %1: qui è aperta in sola lettura finché quella copia non la chiude.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>La cassaforte %1 può di nuovo essere modificata qui: l&apos;altra copia del programma l&apos;ha chiusa.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>L&apos;unità della cassaforte %1 non supporta i blocchi, quindi questo programma non può impedire ad altri programmi di modificare la cassaforte nello stesso momento. Se uno lo fa, le sue modifiche possono essere conservate accanto come copie in conflitto.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>La cassaforte %1 è aperta in sola lettura: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, la sua intestazione non può essere letta)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>La cassaforte %1 contiene dati memorizzati che nessun indice nomina, %2 in tutto: ciò che un salvataggio che non è stato possibile scrivere, o un programma terminato prima di salvare, ha lasciato sull&apos;unità.

%3

Riprenderli nella cassaforte con i nomi con cui sono stati memorizzati, o rimuoverli per recuperare il loro spazio sull&apos;unità? Con Più tardi restano come sono e la domanda verrà ripetuta al prossimo accesso.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>Sono stati rimossi %1 dei %2 file memorizzati; gli altri sono di nuovo nominati dalla cassaforte o sono cambiati nel frattempo, e sono stati conservati.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Un&apos;altra copia del programma sta modificando la cassaforte %1. Qui è aperta in sola lettura finché quella copia non la chiude.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Un&apos;altra copia del programma (su %1, dalle %2) sta modificando la cassaforte %3. Qui è aperta in sola lettura finché quella copia non la chiude.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>La cassaforte &quot;%1&quot; è aperta con le modifiche che non ha potuto salvare, ma la sua cartella %2 non può essere letta: %3

Verificate che la cartella esista e che possiate aprirla: le modifiche vengono salvate non appena sarà possibile scriverci. Fino ad allora, non uscite dal programma.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>Impossibile aprire la cassaforte &quot;%1&quot;: uno dei suoi file di blocco non è di questo programma. %2

Rimuovilo dalla cartella della cassaforte %3, quindi blocca e accedi di nuovo.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 non può avviarsi: il suo file di blocco non è il suo. %2

Rimuovilo, quindi avvia di nuovo %1.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>L&apos;elenco delle casseforti %1 è stato sostituito da un altro file mentre la finestra era bloccata, e quel file non ha potuto essere messo da parte, quindi l&apos;elenco non è stato riscritto. Le vostre casseforti sono aperte come prima; liberate spazio o controllate la cartella, poi bloccate e accedete di nuovo.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>L&apos;elenco delle casseforti %1 mancava mentre la finestra era bloccata.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>L&apos;elenco delle casseforti %1 è stato sostituito da un altro file mentre la finestra era bloccata; quel file è stato messo da parte come %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Non è stato possibile riscriverlo dall&apos;elenco che questo programma conserva. Le vostre casseforti sono aperte come prima; non uscite dal programma finché l&apos;elenco non è salvato (bloccate e accedete di nuovo).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>È stato riscritto dall&apos;elenco che questo programma conserva, con ogni cassaforte che avevate prima del blocco.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>Il file di blocco della cassaforte %1, o la sua cartella, è stato rimosso o sostituito mentre questo programma modificava la cassaforte. Qui non vi viene più scritto nulla finché questo programma non ne detiene di nuovo il blocco; ciò che ha salvato prima viene conservato. Se un&apos;altra copia del programma ha ora aperta la cassaforte, chiudetela in una delle due.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>La cartella delle impostazioni contiene una nota di un ripristino che questo programma ha già sistemato, quindi qualcuno l&apos;ha rimessa (conservata come %1). Nulla di ciò che nomina è stato spostato o rimosso.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Accanto alla cassaforte &quot;%1&quot; o al suo interno c&apos;è una cartella chiamata come quelle in cui copia un ripristino, ma nessun ripristino di questo programma l&apos;ha annotata:

%2

È stata lasciata com&apos;è. Controllala tu stesso e rimuovila quando sai che non contiene nulla di cui hai bisogno.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>La cassaforte &quot;%1&quot; non può essere salvata perché l&apos;unità che la contiene è piena.

Libera spazio su quell&apos;unità al di fuori della cassaforte (la cassaforte si trova in %2), ad esempio eliminando o spostando altri file che non ti servono più: i file eliminati nella cassaforte restituiscono il loro spazio solo dopo che è stata salvata. La cassaforte viene salvata non appena c&apos;è spazio; fino ad allora le tue ultime modifiche vengono conservate solo finché il programma è in esecuzione.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Le modifiche apportate a questa cassaforte dall&apos;ultimo salvataggio non sono sulla sua unità e potrebbero andare perse se l&apos;aggiornamento viene installato ora.

Per conservarle, scegli Indietro: l&apos;aggiornamento non viene installato. Libera spazio su quell&apos;unità o verifica che sia collegata e scrivibile, quindi installa di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>L&apos;unità della cassaforte &quot;%1&quot; è stata rimossa mentre la cassaforte era aperta. Nella cassaforte non viene più scritto nulla, e le modifiche non ancora salvate sono conservate in questo programma: ricollegate l&apos;unità e verranno salvate su di essa. Fino ad allora, non uscite dal programma.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>La password è stata cambiata. I file delle chiavi di queste casseforti restano per ora come sono, perché un&apos;altra copia del programma le scrive: %1. Ognuno seguirà la nuova password non appena questo programma scriverà di nuovo la cassaforte.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Le note del programma sui ripristini passati non hanno potuto essere scritte con la nuova password. Finché un ripristino non viene di nuovo completato, un ripristino interrotto non viene portato a termine al prossimo avvio: la sua nota viene messa da parte e le viene indicata, e nulla di ciò che nomina viene spostato o rimosso.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Questo programma scrive di nuovo la cassaforte %1, ma il suo file delle chiavi %2 non è stato portato alla password attuale: si apre ancora con quella precedente. Verrà ritentato al prossimo accesso.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Accanto alla cassaforte &quot;%1&quot; o al suo interno c&apos;è una cartella con il nome che un ripristino dà alla cartella che mette da parte, ma nessun ripristino di questo programma l&apos;ha annotata:

%2

È stata lasciata com&apos;è e nulla è stato preso nella cassaforte. Controllala tu stesso e rimuovila quando sai che non contiene nulla che ti serve.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>La cartella %2 della cassaforte &quot;%1&quot; è stata sostituita dalla cartella di un&apos;altra cassaforte mentre la cassaforte era aperta. Lì non viene scritto nulla di &quot;%1&quot;, e le sue modifiche non ancora salvate sono conservate in questo programma: rimettete la cartella della cassaforte in %2 e verranno salvate in essa. Fino ad allora, non uscite dal programma.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>La cartella %2 della cassaforte &quot;%1&quot; è stata sostituita da un&apos;altra copia della cassaforte mentre la cassaforte era aperta. In quella copia non viene scritto nulla, e le modifiche non ancora salvate sono conservate in questo programma: rimettete in %2 la cartella da cui è stata aperta la cassaforte e verranno salvate in essa. Fino ad allora, non uscite dal programma.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Un altro programma ha modificato gli stessi elementi della cassaforte %1 di questo programma e ora scrive la cassaforte. Le versioni fatte qui sono conservate solo in questo programma finché non scriverà di nuovo la cassaforte, quindi non uscire dal programma prima di allora:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>I dati memorizzati di questi file della cassaforte %1 non contengono ciò che dicono i loro record: sono stati modificati o troncati fuori da questo programma. Ogni file viene letto fin dove arrivano i suoi dati memorizzati, e il suo record viene mantenuto. Ripristina questi file da un backup:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>La cassaforte %1 può di nuovo essere modificata qui: la sua cartella e il suo file di blocco sono di nuovo al loro posto, e questo programma detiene di nuovo il blocco.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>La cassaforte %1 può di nuovo essere modificata qui: questo programma ne detiene ora il blocco.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Finché questo programma non scrive di nuovo la cassaforte, le modifiche fatte qui sono conservate solo mentre è in esecuzione.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Un&apos;altra copia del programma ha preso in carico la cassaforte %1 mentre questo programma era fermo o aveva perso il suo blocco, e ora la modifica. Le modifiche fatte qui non ancora salvate sono conservate in questo programma mentre è in esecuzione, e salvate non appena torna a scrivere la cassaforte (quando l&apos;altra copia la chiude). Fino ad allora la cassaforte è aperta qui in sola lettura.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>La cassaforte %1 è usata da due posti i cui blocchi non si raggiungono: un&apos;altra copia del programma (su %2, dal %3) la detiene anch&apos;essa. Qui è aperta in sola lettura, e lì pure. Viene ricontrollato ogni pochi secondi: non appena solo uno dei due la detiene, quello torna a scriverla. Per ottenerlo, chiudetela in uno dei due posti (disconnettetevi lì).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Aggiungi partner di sincronizzazione</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Backup dei dati delle casseforti</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Backup della cassaforte</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Scollega cassaforte</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistenza online...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Le mie casseforti</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Apri nel file manager</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Ripristina dati delle casseforti</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Salva file in</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Stato sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Spostamento degli elementi...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Copia dell&apos;elemento...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Spostamento dell&apos;elemento...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell&apos;elemento...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Impossibile spostare &apos;%1&apos; in &apos;%2&apos;!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Elimina il riferimento</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>I miei file protetti</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Chiavetta USB</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Usa caratteri inglesi</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Tastiera virtuale</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome dell&apos;elemento corrente non valido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome elemento duplicato.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome di classe non valido nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi qui una cassaforte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi qui un file o crea una cartella</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questa posizione esiste già un elemento con lo stesso nome. Sostituirlo?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Impossibile spostare &apos;%1&apos; in &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Impossibile copiare &apos;%1&apos; in &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Debole</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Discreta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ottima</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>La cartella %1 è danneggiata: il suo indice non può essere letto. Non si può inserire nulla finché la cassaforte non viene riparata (Proprietà della cassaforte, «Ripara cassaforte»).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>La cassaforte %1 è stata eliminata, ma le sue cartelle danneggiate non hanno potuto essere lette: %2. I file memorizzati per esse sono stati lasciati in %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Questa cartella è danneggiata: il suo indice non può essere letto. Ripara la cassaforte per recuperarne i file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; in %2 è stato modificato da un altro programma e qui: la versione dell&apos;altro programma è conservata come &quot;%1&quot;, quella fatta qui come &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>&quot;%1&quot; in %2, rimosso qui, è stato modificato da un altro programma: la sua versione è conservata.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>La cartella &quot;%1&quot; in %2 è stata rinominata da un altro programma in &quot;%3&quot;: quel nome è conservato, quello dato qui, &quot;%1&quot;, no. Nulla al suo interno va perso.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Un altro programma ha salvato anch&apos;esso un elemento chiamato &quot;%1&quot; in %2: quello mantiene il nome, quello fatto qui è conservato come &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Il sistema ha indicato questo motivo: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 non è il file di blocco del programma (%2), quindi qui non viene scritto nulla di questa cassaforte.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>un collegamento o non un file normale</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>ha altri nomi</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Indica il programma su %1, dalle %2, come suo detentore. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Solo gli account del gruppo della cartella della cassaforte possono condividerla: quando nessuna copia del programma ha aperta la cassaforte, l&apos;account a cui appartiene il file può rimuoverlo e il caricamento successivo lo ricrea per il gruppo.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 non può essere usato qui (%2), quindi qui non viene scritto nulla di questa cassaforte.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Viene ricontrollato ogni pochi secondi: non appena viene spostato o rimosso, il programma vi crea il proprio file di blocco e scrive di nuovo la cassaforte.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuto nella procedura guidata per nuovi dispositivi.

La procedura ti guiderà nella configurazione di una nuova chiavetta USB autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleziona un&apos;unità USB dall&apos;elenco qui sotto </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell sta scaricando e copiando i dati per rendere portatile la chiavetta USB. L&apos;operazione può richiedere alcuni minuti</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati sulla chiavetta USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato correttamente!

Ora puoi chiudere la procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Questa chiavetta USB è già configurata. Scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Impossibile scrivere questi file sulla chiavetta USB:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = timeout disattivato</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza della password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di cifratura preferito:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES a 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES a 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES a 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES a 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Posizione dei backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazione</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione dei backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Posizione di montaggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Cartella Preferiti</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettera di unità</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Questa opzione consente di cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Consenti password separate per cassaforte</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se selezionata, l&apos;applicazione si avvia a ogni accesso</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Questo pulsante cancella la password memorizzata proposta nella schermata di accesso</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>cancella la password memorizzata</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Su questo sistema le casseforti non vengono montate con una lettera di unità: con questa scelta si aprono solo in questa finestra. Vale dal prossimo accesso.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>La nuova posizione di montaggio vale dal prossimo accesso.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Backup dei dati delle casseforti</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Aggiungi una cassaforte</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benvenuto nella procedura guidata di ripristino.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;La procedura ti guiderà nel ripristino dei dati da un backup precedente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegli la posizione da ripristinare dal file di backup e fai clic su &quot;Avanti&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona il backup da ripristinare e fai clic su &quot;Avanti&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di cifratura del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Il backup contiene una copia della chiave, protetta da una password.&lt;/p&gt;&lt;p&gt;Inserisci la password in uso quando è stato fatto il backup e fai clic su &quot;Avanti&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La password inserita non è corretta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Torna indietro e riprova.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su &quot;Ripristina&quot; sostituirai tutti i dati della cassaforte selezionata con quelli del backup.&lt;/p&gt;&lt;p&gt;Fai clic su &quot;Indietro&quot; se devi modificare qualcosa prima di procedere.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripristino dei dati del backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Non ci sono altri file di backup disponibili.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati correttamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ora puoi chiudere la procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleziona la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non elencata</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>Il nome della cassaforte &quot;%1&quot; salvato in questo backup non può essere usato come nome di cartella.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Scegli la cartella in cui salvare la cassaforte.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>Impossibile copiare completamente il backup. Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>Impossibile copiare completamente il backup. La cassaforte %1 è rimasta com&apos;era.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Impossibile salvare la cassaforte %1.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>Impossibile ripristinare la cassaforte %1 da questo backup. È rimasta com&apos;era.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Impossibile ripristinare la cassaforte da questo backup.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Questo backup è danneggiato e non può essere ripristinato.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Questo backup non può essere ripristinato.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>La cassaforte %1 è stata lasciata com&apos;era.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>Non è stato possibile sostituire la cartella della cassaforte %1: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Durante il ripristino del backup, %1 è stato sostituito da qualcosa che questo programma non ha creato. Il ripristino si è fermato e non ha toccato nient&apos;altro.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>La cassaforte %1 è stata ripristinata, ma nel frattempo %2 è stato sostituito da qualcosa che questo programma non ha creato. È stato lasciato così com&apos;è.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>Il ripristino non è iniziato: il programma non ha potuto annotarlo nella sua cartella delle impostazioni %1 (%2). Non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>La cassaforte %1 non è stata riaperta: la sua cartella non è più quella da cui era stata caricata.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleziona qui sotto un file da ripristinare:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Ripristina </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisione %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>la revisione non c&apos;è più.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>la revisione è più corta di un&apos;intestazione di file.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>la revisione è più corta di quando è stata elencata.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>la revisione è cambiata da quando è stata elencata.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>Non è stato possibile ripristinare la versione precedente %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>Non è stato possibile ripristinare la versione precedente %1: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>la revisione è un collegamento, non un file.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>la revisione non è un file normale.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>La versione precedente %1 è stata riscritta, ma non è ancora al sicuro sul disco: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>non è stato possibile sincronizzare la sua cartella, quindi un arresto anomalo potrebbe ancora annullarlo.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>non è stato possibile salvare la cassaforte.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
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
        <translation>Keepwell - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza vuoi cercare aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Cerca aggiornamenti ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1.
Stai usando %1 %2. Al momento non ci sono aggiornamenti disponibili.
Riprova più tardi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti. Controllare la connessione a Internet e riprovare più tardi.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Questa copia di VYN Keepwell è stata compilata senza chiave di aggiornamento, quindi non può cercare aggiornamenti né installarli.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Sincronizza i file ora.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Le informazioni sulle versioni sono aggiornate.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>C&apos;è %n file da sincronizzare.</numerusform>
            <numerusform>Ci sono %n file da sincronizzare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Il controllo versioni deve aggiornare le informazioni di %n file.</numerusform>
            <numerusform>Il controllo versioni deve aggiornare le informazioni di %n file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleziona una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file in lettura: %1
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file in scrittura: %1
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Impossibile scrivere il file %1
Errore: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Il file [%1] è bloccato.
Chiudi l&apos;applicazione che lo blocca e riprova.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>Il file %1 è stato modificato nella sua cassaforte da quando lo ha aperto, quindi la sua modifica non ha sostituito quella versione: è conservata accanto come %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>Il file %1 è stato modificato nella sua cassaforte da quando lo ha aperto, e la sua modifica non ha potuto essere conservata accanto (%2). La modifica resta in questa copia.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>Il file %1 non è più in una cassaforte aperta; la modifica non è stata salvata.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>Impossibile salvare la cassaforte %1 (errore %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Le modifiche lasciate da un&apos;esecuzione precedente nei file aperti sono state riscritte nelle loro casseforti:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>Le ultime modifiche di %1 non sono state salvate nella cassaforte. La copia è conservata in %2, leggibile solo da lei, e verrà riscritta al prossimo accesso; può anche aprirla da lì.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>Il file %1 è stato modificato altrove da quando è stato aperto (sostituito o rimosso, forse da un altro programma sulla stessa cassaforte), quindi la sua modifica non vi è stata salvata. La modifica resta in questa copia; al blocco viene conservata in %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>La modifica di %1 non è stata salvata nella sua cassaforte (%2). La copia è conservata; verrà riscritta alla sua prossima modifica o al prossimo accesso.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (la sua cassaforte non è aperta)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (l&apos;indice della sua cartella non può essere letto)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (la cassaforte non è stata salvata, errore %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Un&apos;esecuzione precedente ha lasciato in %1 file aperti che non è stato possibile controllare per modifiche non ancora nelle loro casseforti, perché accanto non si è potuta creare una cartella in cui conservarli. Nessuno è stato cancellato: restano lì, leggibili solo da lei. Apra da lì quelli che le servono ancora.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>La cartella di %1 è occupata nella sua cassaforte, quindi la modifica attende: verrà riscritta appena la cartella sarà libera.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e altri %n</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Le modifiche lasciate da un&apos;esecuzione precedente nei file aperti non sono ancora state riscritte nelle loro casseforti:
%1
Sono conservate qui, leggibili solo da lei:
%2
Le apra da lì, oppure liberi l&apos;unità (o apra la cassaforte) e acceda di nuovo: verranno riscritte al prossimo accesso.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Un&apos;esecuzione precedente ha lasciato in %1 file aperti che non è stato possibile controllare per modifiche non ancora nelle loro casseforti, perché accanto non si è potuta creare una cartella in cui conservarli. Nessuno è stato cancellato: ognuno resta dov&apos;è, leggibile solo da lei:
%2
Apra da lì quelli che le servono ancora.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Questi file sono stati modificati o rimossi altrove da quando un&apos;esecuzione precedente li ha aperti, quindi le modifiche lasciate da quell&apos;esecuzione non sono state riscritte:
%1
Le modifiche sono conservate qui:
%2
Scelga una cartella in cui tenerle, o le lasci lì fino al prossimo accesso.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>La cassaforte di %1 è modificata da un&apos;altra copia del programma, quindi la modifica non vi è ancora stata salvata. La modifica resta in questa copia e viene riscritta non appena quella copia chiude la cassaforte.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Questi file sono stati modificati nelle loro casseforti da quando un&apos;esecuzione precedente li ha aperti, quindi le modifiche lasciate da quell&apos;esecuzione non li hanno sostituiti. Ognuna è conservata accanto al suo file, con il nome indicato qui:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Aggiornamento delle informazioni della cartella</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crea la password:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Conferma la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un suggerimento ti aiuta a ricordare la password. Rendilo abbastanza chiaro da ricordartela, ma abbastanza vago che nessun altro possa indovinarla.&lt;/p&gt;&lt;p&gt;Esempio: per la password &lt;i&gt;Rex2011!dog&lt;/i&gt; il suggerimento potrebbe essere &lt;i&gt;cucciolo&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustezza della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tempo rimanente stimato:    0,00 minuti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo rimanente stimato:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Installazione</translation>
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
        <translation>&lt;h3&gt;Contratto di licenza per l&apos;utente finale di VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Il presente contratto è stipulato tra te e VYN Security BV, produttore di VYN Keepwell (il software). Installando o usando il software, lo accetti. Se non lo accetti, non installare né usare il software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licenza.&lt;/b&gt; Puoi installare e usare il software sui computer e sulle chiavette USB di tua proprietà o sotto il tuo controllo, per i tuoi file.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. La tua password.&lt;/b&gt; Il software mantiene i file cifrati con una chiave ricavata dalla tua password. La password non viene memorizzata da nessuna parte e non può essere recuperata: se la perdi, i file nelle casseforti non potranno essere aperti né da te né dal produttore.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Limitazioni.&lt;/b&gt; Non puoi vendere, noleggiare o prestare il software, né rimuoverne le note.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Backup.&lt;/b&gt; Fai il backup dei file importanti per te. I supporti di memoria si guastano e le chiavette USB si perdono.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Nessuna garanzia.&lt;/b&gt; Il software viene fornito così com&apos;è, senza garanzie di alcun tipo. Nei limiti consentiti dalla legge, il produttore non risponde di perdite di dati o di altri danni derivanti dal suo uso.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Aggiornamenti.&lt;/b&gt; Il software può verificare se esiste una versione più recente. Non invia file né password.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installa su questo computer</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nome host:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installa su questa chiavetta USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleziona un&apos;unità USB dall&apos;elenco qui sotto </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crea la password:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Conferma la password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>Copia di VYN Keepwell sulla chiavetta USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Passo precedente</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Sul computer esiste già una cassaforte. Usare quella cassaforte?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Sulla chiavetta USB esiste già una cassaforte. Usare quella cassaforte?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserisci la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Nessun file indice trovato per questa cassaforte. Esegui la riparazione!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>La cassaforte in %1 non è utilizzabile: impossibile leggerne il file di versione.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>La cassaforte in %1 non è utilizzabile: il nome non è valido.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Impossibile scrivere la struttura della cassaforte in &quot;%1&quot;. Verifica di poter scrivere in questa cartella e riprova.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Impossibile salvare l&apos;elenco delle casseforti. Controlla la cartella e riprova.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>La password deve avere almeno sei caratteri. Verifica di averla inserita correttamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Le password non corrispondono. Verifica di averle inserite entrambe correttamente.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Impossibile scrivere questi file sulla chiavetta USB:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>Non è stato possibile copiare VYN Keepwell sull&apos;unità flash.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>Il pacchetto scaricato non contiene alcun programma per l&apos;unità flash.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Nessuna unità flash USB collegata: collegarne una per installarvi il programma.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Questa copia di VYN Keepwell è stata compilata senza chiave di aggiornamento: il programma stesso non può essere copiato sull&apos;unità flash, solo la cassaforte e le impostazioni.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>La cassaforte in %1 non è utilizzabile: il suo file %2 è danneggiato. La cassaforte resta com&apos;è. Al termine della configurazione, ripristinala da un backup con Ripristina dati delle casseforti.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>La cassaforte e le impostazioni sono sull&apos;unità flash. Premere Avanti per completare l&apos;installazione senza il programma, oppure Indietro per riprovare la copia.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossibile leggere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Sincronizzazione non riuscita: il partner non esiste</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 saltato: la cartella è vuota, ma all&apos;ultima sincronizzazione conteneva file</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 saltato: manca la cartella della cassaforte</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 lasciato com&apos;è: un collegamento che porta fuori dalla cartella, nel vuoto o in una cartella superiore</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>Impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Sincronizzazione non riuscita: la cassaforte %1 non è caricata</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Sincronizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Impossibile leggere l&apos;elenco dei partner di sincronizzazione</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Nessun partner di sincronizzazione definito.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 saltato: impossibile leggere la cartella della cassaforte</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 saltato: il nome non può essere usato sul disco</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>Impossibile copiare %1: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>Rimosse %1 copie incomplete lasciate in %2 da una sincronizzazione precedente</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 saltato: è cambiato durante la copia; la prossima sincronizzazione lo copierà</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 saltato: è un collegamento, non una cartella, quindi lì non è stato scritto nulla della cassaforte. Rimuovi questo partner di sincronizzazione nelle proprietà della cassaforte e scegli la cartella stessa.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>utente numero %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 saltato: questa cartella appartiene a %2, non a te, quindi lì non è stato scritto nulla della cassaforte. Rimuovi questo partner di sincronizzazione nelle proprietà della cassaforte e scegli una cartella tua.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 lasciato com&apos;è: la cassaforte non può contenere questo nome (contiene uno di \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>è la cartella della cassaforte %1, si trova al suo interno o la contiene</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>è la cartella delle impostazioni del programma</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 saltato: %2, quindi lì non è stato scritto nulla della cassaforte. Rimuovi questo partner di sincronizzazione nelle proprietà della cassaforte e scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 saltato: questa cartella non è stata confermata per la sincronizzazione su questo computer, quindi lì non è stato scritto nulla della cassaforte. Confermala quando la prossima sincronizzazione lo chiederà.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 saltato: la cartella scelta per questo partner di sincronizzazione su questo computer è %2, non questa, quindi lì non è stato scritto nulla della cassaforte. Qualcuno che può scrivere nella cartella della cassaforte potrebbe averne cambiato l&apos;elenco dei partner: rimuovi questo partner di sincronizzazione nelle proprietà della cassaforte e aggiungi di nuovo la cartella desiderata.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Stato di sincronizzazione non scritto: non è stato possibile salvare la cassaforte: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Impossibile scrivere il file di stato della sincronizzazione: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 ricopiato: è stato eliminato sul disco, ma modificato nella cassaforte dall&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 ricopiato: la sua cartella è stata eliminata sul disco, ma è stato aggiunto o modificato nella cassaforte dall&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 ricopiato: è stato eliminato nella cassaforte, ma modificato sul disco dall&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 ricopiato: la sua cartella è stata eliminata nella cassaforte, ma è stato aggiunto o modificato sul disco dall&apos;ultima sincronizzazione</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 è stato modificato da entrambe le parti: contiene la versione della cassaforte, e la versione del disco è conservata come %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 è stato modificato da entrambe le parti: contiene la versione del disco, e la versione della cassaforte è conservata come %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Lasciato com&apos;è %1: non è né un file né una cartella, le sole cose che una cassaforte contiene</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>il suo percorso non inizia dalla cartella radice (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>è la cartella %1, in cui le casseforti sono mostrate come cartelle, si trova al suo interno o la contiene</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>È una cartella tua.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Si trova su un&apos;unità che non registra i proprietari: chiunque abbia l&apos;unità può leggerla.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Nessun altro account su questo computer può leggerla.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Oltre a te, possono leggerla i membri del gruppo %1.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Oltre a te, possono leggerla i membri del gruppo %1: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 saltato: ogni account su questo computer può leggere questa cartella e non è stata confermata per la sincronizzazione su questo computer, quindi lì non è stato scritto nulla della cassaforte. Se vuoi lì i file della cassaforte non cifrati, rimuovi questo partner di sincronizzazione nelle proprietà della cassaforte e aggiungi di nuovo la cartella.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Non sincronizzato %1: questi nomi differiscono solo per maiuscole e minuscole, che la cassaforte non riesce a distinguere. Rinominali tutti tranne uno.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>Impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>Impossibile rinominare %1 per conservarlo accanto a ciò che lo ha sostituito: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 è stato sostituito da un file in %2: la cartella è conservata come %3 finché non si risponde alla sua eliminazione</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 è stato sostituito da una cartella in %2: il file è conservato come %3 finché non si risponde alla sua eliminazione</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 ha di nuovo il suo nome: una sincronizzazione precedente si è interrotta mentre lo rinominava</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 lasciato com&apos;è: una sincronizzazione si è interrotta mentre rinominava un elemento di questa cartella e ha lasciato quell&apos;elemento con il nome nascosto %2. Ridagli il suo nome, poi sincronizza di nuovo.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 e %2 non sincronizzati: i due lati lo hanno rinominato in modo diverso: scegli un nome.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento della sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizzazione della cassaforte %1 di %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nessun elemento sincronizzato</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata correttamente.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>Sincronizzazione terminata con errori.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata correttamente.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Conferma eliminazione</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato sotto verrà eliminato definitivamente. Continuare?
Se continui, non potrai più recuperarlo.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la scelta e non chiedere più</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 non eliminato: il percorso passa per un collegamento o esce dalla cartella sincronizzata</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Dove un file è stato modificato da entrambe le parti, o modificato da una parte ed eliminato dall&apos;altra, entrambe le versioni sono conservate: l&apos;elenco indica ogni file e la copia conservata accanto.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>La sincronizzazione è terminata con conflitti.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Non è stato possibile registrare la risposta Non eliminare: la prossima sincronizzazione lo chiederà di nuovo</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Non eseguito; la prossima sincronizzazione riproverà:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>e altri %1, elencati nella finestra</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Stato di sincronizzazione della cassaforte %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementi da copiare dalla cassaforte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementi da copiare dal disco alla cassaforte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementi da eliminare dal disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementi da eliminare dalla cassaforte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La cassaforte è sincronizzata</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 è stato scritto da due programmi: la versione più recente mantiene il nome, quella precedente è conservata accanto come %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Elementi che, dopo un arresto anomalo precedente, indicavano gli stessi dati memorizzati di un altro elemento della cassaforte: %1. Entrambi vengono conservati, ciascuno ora su una copia propria.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Elementi che, dopo un arresto anomalo precedente, indicano gli stessi dati memorizzati di un altro elemento della cassaforte: %1. Entrambi vengono conservati; una modifica tramite uno compare anche nell&apos;altro. Copiare un tale file per dargli dati propri.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio totale occupato:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Percorso completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versione della cassaforte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di cifratura:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio totale occupato:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password della cassaforte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Ripara cassaforte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partner di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Attiva le versioni</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versioni</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Imposta versioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegli una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Impossibile aggiungere il partner di sincronizzazione.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Impossibile rimuovere il partner di sincronizzazione.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Inserisci una nuova password per cifrare la chiave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Impossibile impostare la password della cassaforte.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Aggiornare la cassaforte alla versione più recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Impossibile aggiornare la cassaforte.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento della riparazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Avvio della riparazione del file indice</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Annullato: i file archiviati rimanenti non vengono esaminati</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Voci rimosse: %1, elementi ripristinati: %2, cartelle create: %3, file saltati: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Impossibile salvare l&apos;indice riparato. Le modifiche vengono conservate e salvate di nuovo in seguito.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Nessuna cassaforte da riparare.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>La cartella della cassaforte %1 manca, è vuota o illeggibile: non è stato riparato nulla.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>La cassaforte non è caricata e il suo indice esiste: accedi alla cassaforte prima di ripararla.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>Impossibile salvare le ultime modifiche della cassaforte: non è stato riparato nulla.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>è un collegamento</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>non si trova nella posizione del suo nome</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Indice della cartella %1 riscritto</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Voce %1 rimossa: manca il file archiviato</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>impossibile leggerne l&apos;intestazione</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>il nome archiviato %1 non è un percorso sicuro</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>impossibile leggere l&apos;indice della cartella %1</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>il percorso della cartella %1 passa per un file</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Creata la cartella %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 ripristinato</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 ripristinato come %2: il nome era già in uso</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>esiste un&apos;altra cartella con il percorso %1</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>un file ha il nome della cartella %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Creata la cartella %1 dal suo indice</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 saltato: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>La cassaforte è stata chiusa durante la riparazione; quanto riparato fino ad allora viene conservato.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>La riparazione è terminata, ma %n file archiviato è stato saltato: %1</numerusform>
            <numerusform>La riparazione è terminata, ma %n file archiviati sono stati saltati: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Né l&apos;indice della cassaforte né i file archiviati si aprono con la chiave di questa cassaforte: non è stato riparato nulla.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>L&apos;indice danneggiato %1 non può essere messo da parte: non è stato riparato nulla.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>L&apos;indice %1 non può essere letto: messo da parte come %2, ricostruito dai file archiviati</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Rimosso il vecchio indice della cartella %1</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>i suoi dati archiviati sono troncati (%1 di %2 byte)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Il file di versione danneggiato %1 non può essere riscritto: non è stato riparato nulla.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Il file di versione %1 mancava: riscritto</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Il file di versione %1 è danneggiato: messo da parte come %2, riscritto</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>non è stato possibile riscrivere il file delle chiavi danneggiato</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Il file delle chiavi %1 non può essere letto: messo da parte come %2, riscritto con la chiave della cassaforte</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>La riparazione è terminata, ma alcune modifiche apportate alla cassaforte dopo %1 sono andate perse con il suo registro danneggiato e non è stato possibile recuperarle.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 non può essere sincronizzata con la cassaforte: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>e %n altro, ciascuno indicato sopra</numerusform>
            <numerusform>e altri %n, ciascuno indicato sopra</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>i suoi dati memorizzati sono più lunghi del suo record (%1 di %2 byte)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contratto di licenza per l&apos;utente finale</translation>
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
        <translation>&lt;h3&gt;Contratto di licenza per l&apos;utente finale di VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Il presente contratto è stipulato tra te e VYN Security BV (il produttore) e riguarda il software VYN Keepwell, i suoi aggiornamenti e la sua documentazione (il software). Selezionando la casella qui sotto e proseguendo, lo accetti.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licenza.&lt;/b&gt; Il produttore ti concede una licenza personale, non esclusiva e non trasferibile per installare e usare il software su computer e chiavette USB di tua proprietà o sotto il tuo controllo.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. I tuoi dati.&lt;/b&gt; Il software cifra i file con chiavi ricavate dalla tua password. Il produttore non riceve mai la password né le chiavi e non può recuperare i file se la password viene persa. Conserva al sicuro la password e i backup.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Limitazioni.&lt;/b&gt; Non puoi noleggiare, concedere in leasing o in sublicenza il software, né rimuoverne le note. Parti del software sono componenti open source con licenze proprie, elencate insieme al software; nulla qui limita i tuoi diritti in base a tali licenze.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Aggiornamenti.&lt;/b&gt; Il software può cercare aggiornamenti, come descritto sotto, e li installa solo con il tuo consenso.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Nessuna garanzia.&lt;/b&gt; Il software viene fornito così com&apos;è, senza alcuna garanzia, nei limiti consentiti dalla legge. Il produttore non risponde di dati persi o altri danni derivanti dal suo uso, nei limiti consentiti dalla legge.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Cessazione.&lt;/b&gt; La licenza cessa se non la rispetti; in tal caso devi rimuovere il software.&lt;/p&gt;
&lt;p&gt;Domande: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Privacy: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contratto di licenza standard per l&apos;utente finale&lt;/h3&gt;&lt;p&gt;Il contratto standard della famiglia di prodotti VYN Security. Si applica quando un prodotto non ha un contratto proprio.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Ricerca periodica di aggiornamenti:&lt;/h4&gt;
&lt;p&gt;Questa applicazione comunica periodicamente con un server su Internet per individuare e scaricare gli aggiornamenti del software.&lt;/p&gt;
&lt;p&gt;Questo comportamento può essere disattivato nella finestra di ricerca degli aggiornamenti.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Questo prodotto include software sviluppato dall&apos;OpenSSL Project per l&apos;uso nell&apos;OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 è distribuito con la Apache License, versione 2.0 (in inglese):&lt;/p&gt;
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
        <translation>Accetto i termini della licenza</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza per l&apos;utente finale</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leggi attentamente il seguente contratto di licenza</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contratto di licenza per l&apos;utente finale della chiavetta USB&lt;/h3&gt;
&lt;p&gt;Il presente contratto è stipulato tra te e il produttore della chiavetta USB (il produttore dell&apos;unità) e riguarda il software e i dispositivi da esso forniti. Selezionando la casella qui sotto, lo accetti.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Uso.&lt;/b&gt; Puoi usare il software fornito sulle chiavette USB del produttore con tali chiavette, su computer di tua proprietà o sotto il tuo controllo.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Nessuna garanzia.&lt;/b&gt; Il software viene fornito così com&apos;è, nei limiti consentiti dalla legge; la garanzia del produttore sul dispositivo stesso non è interessata.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; Il modo in cui il produttore tratta i dati personali è descritto nella sua informativa sulla privacy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Ho letto e accetto il contratto di licenza e l&apos;&lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;informativa sulla privacy&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell per chiavette USB&lt;/h3&gt;
&lt;p&gt;VYN Security BV concede agli utenti delle chiavette USB del produttore la licenza di usare il VYN Keepwell fornito su tali chiavette, nel rispetto del contratto del produttore riportato sopra. La password e le chiavi non lasciano mai il computer o la chiavetta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i tuoi file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascina i file nella finestra principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copia e incolla i file nella finestra principale</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Fai clic su &quot;Aggiungi file&quot; per cercare e aggiungere file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usa il backup per proteggere i dati dalla perdita</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
