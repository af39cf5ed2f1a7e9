<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Alle rechten voorbehouden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kluis toevoegen</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>De kluis kon niet eerst worden opgeslagen; de back-up bevat wat er op de schijf stond.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>De sleutel van de kluis kon niet in de back-up worden verzegeld.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>De map %1 van de back-up kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>De back-up bevat een koppeling, %1, die een herstel nooit volgt.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>De back-up bevat %1, dat geen bestand en geen map is.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>De back-upmap %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>De vrije ruimte van %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Het herstellen van deze back-up vraagt %1, maar op de schijf van de kluis is slechts %2 vrij.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>De opgeslagen gegevens van %1 ontbreken.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>De opgeslagen gegevens van %1 zijn geen bestand.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>De opgeslagen gegevens van %1 zijn te kort voor hun koptekst.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>De opgeslagen gegevens van %1 zijn korter dan hun vermelding.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>De opgeslagen gegevens van %1 hebben een beschadigde koptekst.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>De mapindex van %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>de opgeslagen gegevens ervan zijn een koppeling</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>de opgeslagen gegevens ervan zijn een map</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>de opgeslagen gegevens ervan zijn geen bestand en geen map</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 kon niet worden gekopieerd: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 van de kluis</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>een mapindex die door geen map van de kluis wordt genoemd</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>opgeslagen gegevens die door geen bestand van de kluis worden genoemd</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>de mapindex van %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>een eerdere versie van %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>De wijzigingen van de kluis pauzeerden niet voor het einde van de back-up. Probeer het opnieuw wanneer de kluis minder druk bezet is.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>De laatste wijzigingen van de kluis konden niet in het journaal worden geschreven, dus de back-up kon ze niet meenemen. Maak ruimte vrij op het station van de kluis en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Huidige grootte</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>De back-up van %1 is onvolledig.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>De back-up van %1 is mislukt: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>De kluis is er niet meer.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Een goede hint herinnert u aan uw wachtwoord zonder het aan anderen te verraden. Schrijf iets op dat alleen u met het wachtwoord in verband kunt brengen.

Bijvoorbeeld: bij het wachtwoord &quot;Rover#2009&quot; kan de hint zijn &quot;mijn eerste hond en het jaar waarin we hem kregen&quot;.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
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
        <translation>%1 is een koppeling of heeft een tweede naam en kan dus naar een ander bestand leiden.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 is geen gewoon bestand (er staat een FIFO, een apparaat of een map).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 is van een ander account.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>De map %1 kon niet worden gemaakt (%2). Zorg dat u in uw persoonlijke map kunt schrijven, vergrendel dan en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 is een koppeling, geen map van uzelf.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 is van een ander account.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 is geen map van uzelf.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Verplaats of verwijder het, vergrendel dan en meld u opnieuw aan: de kluizen worden daar dan getoond.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Inloggegevens worden alleen via https verzonden</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Er is een time-out opgetreden bij de verbinding met de server</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboek ingeschakeld. Het logbestand wordt hier aangemaakt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 is al actief.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>De kluis &quot;%1&quot; kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Er is geen standaardtoepassing ingesteld om het document [%1] te openen</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 kon niet worden geopend.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Deze items konden niet worden gekopieerd of verplaatst: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1 kan niet worden gekopieerd of geknipt: het pad bevat het teken &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 bevat al een bestand met de naam &apos;%2&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Mogelijk komt dit door een beperking van het bestandssysteem van de USB-stick of is de schijf vol.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Te versleutelen bestanden selecteren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarin de bestanden worden uitgepakt:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan sommige geselecteerde items niet uitpakken.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan geen map maken op het opgegeven pad.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn uitgepakt naar: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>De map %1 kan niet naar zichzelf worden gekopieerd of verplaatst.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Voer een naam in voor de nieuwe map:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Voer een nieuwe naam in:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt gekozen om de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Wilt u de geselecteerde items echt verwijderen?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De mapnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met deze naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>De map &apos;%1&apos; kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Wilt u de geselecteerde map echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsextensie wordt gewijzigd. Wilt u het bestand echt hernoemen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met deze naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registratie</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan het bestand niet hernoemen</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximum van 10 aanmeldpogingen overschreden. Wacht 1 minuut voordat u zich opnieuw aanmeldt.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het kluizenbestand (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw USB-stick ontbreekt. Wilt u een nieuwe maken?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>De kluisstructuur kan niet worden geschreven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Zo werkt het</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is bereikbaar, maar de kluis kon niet worden geladen. Wilt u proberen de kluis te herstellen?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>De opties gelden nu, maar konden niet in het instellingenbestand worden opgeslagen; ze gaan verloren wanneer het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Het wachtwoord kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>Het wachtwoord is gewijzigd, maar de sleutelbestanden van deze kluizen konden niet worden bijgewerkt: %1. Wanneer ze opnieuw worden toegevoegd, openen ze nog met het oude wachtwoord.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Uw wachtwoord is gewijzigd.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw %1-wachtwoord is verlopen. Wijzig uw wachtwoord regelmatig voor de beste beveiliging. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Even geduld tot de zoekindex is opgebouwd...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>De kluizenlijst kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 van %2 vrij op de schijf (%3% in gebruik)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mapeigenschappen</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kluiseigenschappen</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Kies een locatie voor de nieuwe kluis:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>De geselecteerde map bevat al een kluis. Open die met Bestaande kluis toevoegen.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met deze naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>De kluisstructuur kan niet in &quot;%1&quot; worden geschreven. Controleer of u in deze map mag schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map van uw bestaande kluis of kluizen:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>De geselecteerde map bevat geen kluis.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Er bestaat al een kluis met deze naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Er bestaat al een kluis met dezelfde naam.
Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Deze kluis kan niet worden toegevoegd. De fout is: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Wilt u de geselecteerde kluis echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Nieuwe kluis maken</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Uw kluizen kunnen niet als mappen in &quot;Mijn kluizen&quot; worden getoond; ze openen nog steeds in dit venster.

De reden: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kluis beschadigd!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Kluisschade gevonden. Wilt u nu proberen de kluis te herstellen?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Later herstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verweesde bestanden verwijderen</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet verdergaan omdat het gebruikte USB-station is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Zoeken naar updates... even geduld</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-instellingen</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update downloaden...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>Het adres van het pakket is geen https-adres.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>Het adres van het pakket verwijst niet naar een geldig bestand.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Downloaden mislukt: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Het pakketbestand is verloren gegaan.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>De server verwees door naar een adres dat geen https is: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>De server verwees te vaak door.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Het gedownloade pakket kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>De installatie is mislukt.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>De toepassing kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en start opnieuw.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Het updateprogramma kon de rechten niet instellen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Het updateprogramma kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Downloaden mislukt</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Lijst met te synchroniseren bestanden ophalen...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Kies een map om deze map mee te synchroniseren:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er valt niets te back-uppen, want uw kluis bevat geen gegevens.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>De kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>De back-up is voltooid.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staat geen back-upbestand op de back-uplocatie</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Logboek ingeschakeld, maar het logbestand kan hier niet worden aangemaakt:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Het programma wordt vergrendeld zodra de lopende back-up of het lopende herstel is voltooid.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Deze kopie van VYN Keepwell is gebouwd zonder updatesleutel en kan daarom geen gedownload pakket controleren. Updates en draagbare kopieën zijn er niet in beschikbaar.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>De index van de kluis %1 is beschadigd en kan niet worden gelezen, dus de kluis kan niet worden geopend. Wilt u de kluis nu herstellen? De beschadigde index wordt naast de bestanden van de kluis bewaard.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>Het bestand %1 is niet opgeslagen: de opgeslagen gegevens in de kluis zijn afgekapt of beschadigd en kunnen niet volledig worden gelezen. Er is niets voor geschreven. Herstel de kluis uit een back-up om het hele bestand terug te krijgen.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>De kluizenlijst kon niet worden gelezen: hij is beschadigd. Hij is apart gezet als %1 en een lege lijst heeft zijn plaats ingenomen. Uw kluizen zelf zijn niet aangeraakt: voeg ze elk opnieuw toe met Bestaande kluis toevoegen.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Het sleutelbestand %1 van deze kluis is beschadigd en kan niet worden gelezen, daardoor opent geen enkel wachtwoord de kluis hier. Herstel de kluis uit een back-up met Kluisgegevens herstellen, of voer, waar de kluis nog vermeld staat en opent, Kluis herstellen uit in de Eigenschappen: het herstel schrijft het sleutelbestand opnieuw.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>De kluis opent niet met dit wachtwoord. Als het wachtwoord juist is, is het sleutelbestand %1 mogelijk beschadigd: herstel de kluis uit een back-up, of herstel hem waar hij nog vermeld staat. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>De map %1 van de kluis %2 is beschadigd: de index kan niet worden gelezen, daardoor worden de bestanden niet getoond. Wilt u nu proberen de kluis te herstellen?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>Het versiebestand van de kluis %1 is beschadigd, daardoor kan de kluis niet worden geopend. Wilt u het nu herstellen? Het herstel schrijft het opnieuw vanuit de index van de kluis; het beschadigde bestand blijft naast de bestanden van de kluis bewaard.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>De index van de kluis %1 ontbreekt, daardoor kan de kluis niet worden geopend. Wilt u hem nu herstellen? Het herstel bouwt hem opnieuw op uit de opgeslagen bestanden van de kluis.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>De wijzigingen in de kluis %1 na %2 konden niet allemaal worden teruggelezen: het journaal is beschadigd. De wijzigingen vóór het beschadigde deel zijn behouden; de latere zijn verloren. Controleer de bestanden die u sindsdien hebt gewijzigd. Het beschadigde journaal blijft naast de bestanden van de kluis bewaard.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Niet beschikbaar zolang VYN Keepwell vanaf een USB-stick draait.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Niet beschikbaar: deze kopie van VYN Keepwell is gebouwd zonder updatesleutel en kan daarom geen gecontroleerde kopie van het programma op een USB-stick zetten.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Sluit een USB-stick aan om deze voor te bereiden.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Wachten tot de synchronisatie is gestopt...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>De kluis in %1 kan niet worden gebruikt: het bestand %2 ervan is beschadigd. De map blijft zoals hij is. Herstel de kluis uit een back-up met Kluisgegevens herstellen.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>De kluizenlijst %1 is beschadigd: ze kan niet worden gelezen en uw wachtwoord kan er niet mee worden gecontroleerd. U kunt haar opzijzetten en met een lege lijst beginnen. Het wachtwoord dat u daarna typt, wordt dan uw aanmeldwachtwoord, en u voegt uw kluizen opnieuw toe met Bestaande kluis toevoegen, dat het eigen wachtwoord van elke kluis controleert.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Met een lege lijst beginnen</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Typ het wachtwoord nog een keer. Het wordt uw aanmeldwachtwoord:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>De map %1 kan niet worden gelezen (toegang geweigerd). Vraag de eigenaar om toegang of kies een andere map.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>De twee wachtwoorden zijn niet gelijk. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 is van een ander account.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Andere accounts kunnen %1 wijzigen.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 is een koppeling of geen gewoon bestand of gewone map.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>De instellingen in %1 worden niet gebruikt: %2

In plaats daarvan wordt uw eigen instellingenmap gebruikt:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>de naam bevat een teken dat niet op alle platforms is toegestaan (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>de naam is langer dan de schijf toestaat (255 bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>de mapindex is beschadigd en kan niet worden gelezen; herstel de kluis (Kluiseigenschappen, &quot;Kluis herstellen&quot;)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Deze geselecteerde items zijn niet opgeslagen in %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Kies een map...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Wijzigingen bewaren in</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken voordat het voltooid was. De kluis is gebleven zoals hij vóór het herstel was; herstel hem opnieuw als u dat nog wilt.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken. De kluis zoals hij vóór het herstel was, wordt bewaard in %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken en de herstelde kopie is niet volledig. De kluis is teruggezet zoals hij vóór het herstel was.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken en de herstelde kopie is niet volledig. De kluis zoals hij vóór het herstel was, wordt bewaard in %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken nadat de herstelde kopie de plaats van de kluis had ingenomen. Het herstel is voltooid: de kluis bevat de gegevens van de back-up.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken nadat de herstelde kopie de plaats van de kluis had ingenomen. Het herstel is voltooid, maar de oude map van de kluis %2 kon niet worden verwijderd: verwijder deze zelf zodra u de kluis hebt gecontroleerd.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>De map &quot;%1&quot; bevat een onvoltooide nieuwe kluis: het maken ervan werd afgebroken voordat de sleutel was opgeslagen, en de map bevat geen bestanden. De nieuwe kluis er opnieuw in maken?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>De map &quot;%1&quot; bevat een onvoltooide nieuwe kluis: het maken ervan werd afgebroken voordat de sleutel was opgeslagen, dus kan hij niet worden geopend. De map bevat geen bestanden; gebruik Nieuwe kluis op deze map om de kluis opnieuw te maken.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>De naam is te lang. Een naam mag hoogstens 255 bytes hebben; letters die geen gewone Latijnse letters zijn, nemen elk twee tot vier bytes in.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>De kluis %1 staat op een alleen-lezen schijf, dus er kan niets in worden gewijzigd.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>De vergrendeling stopte het versleutelen van bestanden naar %1 voordat het klaar was: de bestanden die nog niet in de kluis stonden, zijn weggelaten. Voeg ze opnieuw toe.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Alleen bestanden en mappen kunnen in een kluis worden versleuteld. Weggelaten:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>De vergrendeling stopte het opslaan van bestanden naar %1 voordat het klaar was: de bestanden die daar nog niet waren opgeslagen, zijn weggelaten. Sla ze opnieuw op.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Bewaarde kopie openen</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Vervangen door de versie in de kluis</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Een ander programma heeft de map %1 opgeslagen, en de index ervan kan hier niet worden gelezen: hij is beschadigd of met een andere sleutel geschreven. Er is niets overheen geschreven. De wijzigingen die hier in die map zijn gemaakt, zijn nog niet opgeslagen; alle andere wijzigingen worden zoals gewoonlijk opgeslagen.

De map wordt bij elke opslag opnieuw geprobeerd. Blijft het zo, sla dan de gewijzigde bestanden van die map buiten de kluis op (Bestand(en) opslaan in) en herstel de kluis (Kluiseigenschappen, &quot;Kluis herstellen&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kan niet met de kluis worden gesynchroniseerd: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Een herstel van de kluis &quot;%1&quot; was voltooid, maar het verwijderen van de oude map van de kluis werd afgebroken. Dat verwijderen is nu voltooid; de kluis bevat de gegevens van de back-up.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>De kluizenlijst %1 ontbreekt, dus uw wachtwoord kan er niet mee worden gecontroleerd. U kunt met een lege lijst beginnen. Het wachtwoord dat u daarna typt, wordt dan uw aanmeldwachtwoord, en u voegt uw kluizen opnieuw toe met Bestaande kluis toevoegen, dat het eigen wachtwoord van elke kluis controleert.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>In %1 is een lege kluizenlijst gemaakt onder het wachtwoord dat u typte. Uw kluizen zelf zijn niet aangeraakt: voeg elk ervan opnieuw toe met Bestaande kluis toevoegen.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Deze kluizen konden niet worden gelezen en zijn dus niet geopend:

%1

Controleer of elke map er is en of u die mag openen, vergrendel dan en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; in %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>De nieuwe kluizenlijst is opgeslagen, maar de schijf kon dat niet bevestigen.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>De datum van deze wijziging kon niet in de instellingen worden opgeslagen: zodra het programma opnieuw wordt gestart, telt de herinnering om uw wachtwoord te wijzigen vanaf uw eerdere wijziging.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>het kon niet worden gelezen: %1 Sla het later opnieuw op.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>Het verwijderen is geannuleerd na %1 van %2 items. De andere zijn gebleven zoals ze waren.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Deze namen zijn geen geldige UTF-8, wat elke naam in een kluis moet zijn, en zijn weggelaten; geef ze een andere naam en voeg ze opnieuw toe:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Een herstel van de kluis &quot;%1&quot; in de eigen map werd afgebroken terwijl de bestanden van de kluis werden verplaatst. De bestanden van de kluis van vóór het herstel staan in %2: controleer de kluis en zet terug wat ontbreekt.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>De kluizenlijst is opgeslagen, maar de schijf kon dat niet bevestigen.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Een ander programma heeft dezelfde items van de kluis %1 gewijzigd als dit programma. Er is niets verloren gegaan:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>Het herstel van een kluis werd afgebroken, maar de notitie van het programma daarover kon niet worden gelezen (bewaard als %1). Als een kluis die u hebt hersteld ontbreekt, herstel hem dan opnieuw.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; naar %2 is voltooid, maar het programma werd gestopt voordat het dat kon noteren. De kluis bevat de gegevens van de back-up.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; naar %2 werd afgebroken voordat het voltooid was. Er is niets van bewaard; herstel hem opnieuw als u dat nog wilt.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Sommige wijzigingen konden niet in %1 worden gezet; ze blijven waar ze zijn:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Wijzigingen in deze kluis sinds de laatste keer opslaan staan niet op het station en kunnen verloren gaan als u nu afsluit.

Om ze te bewaren kiest u Terug, maakt u ruimte op dat station of controleert u of het is aangesloten en beschreven kan worden, en kiest u daarna opnieuw Afsluiten.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Wijzigingen in deze kluis sinds de laatste keer opslaan staan niet op het station en kunnen verloren gaan.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>De kluis &quot;%1&quot; kan niet worden opgeslagen: %2 kan niet worden geschreven.

Controleer of het station is aangesloten en beschreven kan worden. De kluis wordt opgeslagen zodra dat mogelijk is; tot dan blijven uw laatste wijzigingen alleen bewaard zolang het programma draait.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>Het herstel van de kluis &quot;%1&quot; werd afgebroken voordat het voltooid was. Wat het in %2 heeft achtergelaten, is niet verwijderd, omdat niet zeker is dat de map nog de zijne is; de kluis staat niet in uw lijst. Controleer die map, verwijder hem als er niets van u in staat, en herstel de kluis opnieuw als u dat nog wilt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Het bestand %1 kan niet worden toegevoegd: de schijf %2 waarop de kluis staat is vol, of zou minder ruimte overhouden dan de kluis nodig heeft om zijn wijzigingen op te slaan.

Maak ruimte op die schijf, bijvoorbeeld door bestanden te verwijderen die u niet meer nodig hebt, en voeg het bestand opnieuw toe.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 werd via de map in My Vaults geschreven toen de kluis werd vergrendeld: controleer of het bestand volledig is.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>De instellingenmap bevat een notitie van een herstel die niet de controle van dit programma draagt, dus is die mogelijk niet door dit programma geschreven (bewaard als %1). Niets wat erin genoemd wordt is verplaatst of verwijderd. Ontbreekt een kluis die u hebt hersteld, herstel die dan opnieuw.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>De archiefronde van de kluis %1 is overgeslagen: de kluis wordt gewijzigd door een ander exemplaar van het programma.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>Het nieuwe wachtwoord is hetzelfde als uw huidige wachtwoord, dus uw wachtwoord is niet gewijzigd. Voer een ander nieuw wachtwoord in.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>De synchronisatie van de kluis %1 is overgeslagen: de kluis wordt gewijzigd door een ander exemplaar van het programma.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>De kluis %1 wordt gesynchroniseerd met de map %2 op deze computer, een koppeling van voordat deze versie de door u gekozen mappen bijhield. De bestanden worden daar onversleuteld naartoe gekopieerd. %3

Wilt u de kluis met %2 synchroniseren?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Het pakket is groter dan de %1 MiB die een update mag hebben, dus het is niet gedownload.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>De map &quot;%1&quot; ligt in de map van de kluis %2, dus daar kan geen kluis worden gemaakt. Kies een map daarbuiten.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Een ander exemplaar van het programma wijzigt de kluis %1: hij is hier alleen-lezen geopend totdat dat exemplaar hem sluit.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>De kluis %1 kan hier weer worden gewijzigd: het andere exemplaar van het programma heeft hem gesloten.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>Het station van de kluis %1 ondersteunt geen vergrendelingen, dus dit programma kan andere programma&apos;s niet beletten de kluis tegelijk te wijzigen. Doet een programma dat, dan worden de wijzigingen ervan mogelijk ernaast bewaard als conflictkopieën.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>De kluis %1 is alleen-lezen geopend: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, de koptekst kan niet worden gelezen)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>De kluis %1 bevat opgeslagen gegevens die door geen index worden genoemd, in totaal %2: wat een opslag die niet kon worden geschreven, of een programma dat stopte voordat het opsloeg, op de schijf heeft achtergelaten.

%3

Wilt u ze terugnemen in de kluis onder de namen waaronder ze zijn opgeslagen, of ze verwijderen om hun ruimte op de schijf terug te krijgen? Met Later blijven ze zoals ze zijn en wordt het u bij de volgende aanmelding opnieuw gevraagd.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Terugnemen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>%1 van de %2 opgeslagen bestanden zijn verwijderd; de andere worden weer door de kluis genoemd of zijn sindsdien gewijzigd, en zijn bewaard.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Een ander exemplaar van het programma wijzigt de kluis %1. Hij is hier alleen-lezen geopend totdat dat exemplaar hem sluit.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Een ander exemplaar van het programma (op %1, sinds %2) wijzigt de kluis %3. Hij is hier alleen-lezen geopend totdat dat exemplaar hem sluit.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>De kluis &quot;%1&quot; is geopend met de wijzigingen die niet konden worden opgeslagen, maar de map %2 kan niet worden gelezen: %3

Controleer of de map er is en of u deze mag openen: de wijzigingen worden opgeslagen zodra er in de map kan worden geschreven. Sluit het programma tot die tijd niet af.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>De kluis &quot;%1&quot; kan niet worden geopend: een van de vergrendelingsbestanden is niet van dit programma. %2

Verwijder het uit de map van de kluis %3, vergrendel daarna en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 kan niet starten: het vergrendelingsbestand is niet van het programma zelf. %2

Verwijder het en start %1 daarna opnieuw.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>De kluizenlijst %1 is vervangen door een ander bestand terwijl het venster vergrendeld was, en dat bestand kon niet opzij worden gezet, dus de lijst is niet opnieuw geschreven. Uw kluizen zijn geopend zoals voorheen; maak ruimte of controleer de map, vergrendel dan en meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>De kluizenlijst %1 ontbrak terwijl het venster vergrendeld was.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>De kluizenlijst %1 is vervangen door een ander bestand terwijl het venster vergrendeld was; dat bestand is opzij gezet als %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Hij kon niet opnieuw worden geschreven uit de lijst die dit programma bewaart. Uw kluizen zijn geopend zoals voorheen; sluit het programma niet af voordat de lijst is opgeslagen (vergrendel en meld u opnieuw aan).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Hij is opnieuw geschreven uit de lijst die dit programma bewaart, met elke kluis die u vóór de vergrendeling had.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>Het vergrendelingsbestand van de kluis %1, of de map ervan, is verwijderd of vervangen terwijl dit programma de kluis wijzigde. Hier wordt er niets meer in geschreven totdat dit programma de vergrendeling weer heeft; wat het eerder heeft opgeslagen blijft bewaard. Als een andere kopie van het programma de kluis nu open heeft, sluit de kluis dan in een van beide.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>De instellingenmap bevat een notitie van een herstel dat dit programma al heeft afgehandeld, dus iemand heeft die teruggezet (bewaard als %1). Niets wat erin genoemd wordt, is verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Naast of in de kluis &quot;%1&quot; staat een map met de naam van de mappen waarin een herstel kopieert, maar geen herstel van dit programma heeft die genoteerd:

%2

Die is gelaten zoals hij is. Controleer hem zelf en verwijder hem zodra u weet dat er niets in staat wat u nodig hebt.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>De kluis &quot;%1&quot; kan niet worden opgeslagen omdat het station waarop hij staat vol is.

Maak ruimte vrij op dat station buiten de kluis (de kluis staat in %2), bijvoorbeeld door andere bestanden die u niet meer nodig hebt te verwijderen of te verplaatsen: bestanden die in de kluis zijn verwijderd, geven hun ruimte pas terug zodra de kluis is opgeslagen. De kluis wordt opgeslagen zodra er ruimte is; tot dan blijven uw laatste wijzigingen alleen bewaard zolang het programma draait.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Wijzigingen in deze kluis sinds de laatste keer opslaan staan niet op het station en kunnen verloren gaan als de update nu wordt geïnstalleerd.

Om ze te bewaren kiest u Terug: de update wordt dan niet geïnstalleerd. Maak ruimte op dat station of controleer of het is aangesloten en beschreven kan worden, en installeer de update daarna opnieuw.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Het station van de kluis &quot;%1&quot; is verwijderd terwijl de kluis open was. Er wordt niets meer naar de kluis geschreven, en de wijzigingen die nog niet zijn opgeslagen, blijven in dit programma bewaard: sluit het station weer aan, dan worden ze erop opgeslagen. Sluit het programma tot dan niet af.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Het wachtwoord is gewijzigd. De sleutelbestanden van deze kluizen blijven voorlopig zoals ze zijn, omdat een ander exemplaar van het programma ze schrijft: %1. Elk volgt het nieuwe wachtwoord zodra dit programma de kluis weer schrijft.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>De notities van het programma over eerdere herstelbewerkingen konden niet onder het nieuwe wachtwoord worden geschreven. Tot er weer een herstelbewerking is voltooid, wordt een afgebroken herstelbewerking bij de volgende start niet afgemaakt: de notitie ervan wordt apart gezet en aan u genoemd, en niets wat erin staat wordt verplaatst of verwijderd.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Dit programma schrijft de kluis %1 weer, maar het sleutelbestand %2 kon niet naar uw huidige wachtwoord worden overgezet: het opent nog steeds met uw eerdere wachtwoord. Bij uw volgende aanmelding wordt het opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Naast of in de kluis &quot;%1&quot; staat een map met de naam die een herstel aan de opzijgezette map geeft, maar geen herstel van dit programma heeft die genoteerd:

%2

De map is gelaten zoals hij is, en niets ervan is in de kluis opgenomen. Controleer hem zelf en verwijder hem zodra u weet dat er niets in staat wat u nodig hebt.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>De map %2 van de kluis &quot;%1&quot; is vervangen door de map van een andere kluis terwijl de kluis open was. Er wordt niets van &quot;%1&quot; naartoe geschreven, en de wijzigingen die nog niet zijn opgeslagen, blijven in dit programma bewaard: zet de eigen map van de kluis terug op %2, dan worden ze daarin opgeslagen. Sluit het programma tot dan niet af.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>De map %2 van de kluis &quot;%1&quot; is vervangen door een andere kopie van de kluis terwijl de kluis open was. Er wordt niets naar die kopie geschreven, en de wijzigingen die nog niet zijn opgeslagen, blijven in dit programma bewaard: zet de map waaruit de kluis is geopend terug op %2, dan worden ze daarin opgeslagen. Sluit het programma tot dan niet af.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Een ander programma heeft dezelfde items van de kluis %1 gewijzigd als dit programma en schrijft de kluis nu. De hier gemaakte versies worden alleen in dit programma bewaard tot het de kluis weer schrijft; sluit het programma daarom niet eerder af:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>De opgeslagen gegevens van deze bestanden van de kluis %1 bevatten niet wat hun registraties aangeven: ze zijn buiten dit programma gewijzigd of ingekort. Elk bestand wordt gelezen zover de opgeslagen gegevens reiken, en de registratie blijft behouden. Zet deze bestanden terug vanuit een back-up:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>De kluis %1 kan hier weer worden gewijzigd: de map en het vergrendelingsbestand zijn weer op hun plaats, en dit programma heeft de vergrendeling opnieuw.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>De kluis %1 kan hier weer worden gewijzigd: dit programma heeft nu de vergrendeling ervan.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Tot dit programma de kluis weer schrijft, worden de hier gemaakte wijzigingen alleen bewaard zolang het draait.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Een andere kopie van het programma heeft de kluis %1 overgenomen terwijl dit programma was stilgezet of zijn vergrendeling kwijt was, en wijzigt hem nu. De hier gemaakte wijzigingen die nog niet zijn opgeslagen, worden in dit programma bewaard zolang het draait, en opgeslagen zodra het de kluis weer schrijft (wanneer de andere kopie hem sluit). Tot dan is de kluis hier alleen-lezen geopend.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>De kluis %1 wordt gebruikt vanaf twee plaatsen waarvan de vergrendelingen elkaar niet bereiken: een andere kopie van het programma (op %2, sinds %3) heeft hem ook. Hij is hier alleen-lezen geopend, en daar ook. Dit wordt om de paar seconden opnieuw bekeken: zodra nog maar één van beide hem heeft, schrijft die hem weer. Sluit hem daarvoor op een van de twee plaatsen (meld u daar af).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisatiepartner toevoegen</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kluisgegevens back-uppen</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kluis back-uppen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis loskoppelen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Voer uw wachtwoord in</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online ondersteuning...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Naar map verplaatsen...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mijn computer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mijn kluizen</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuwe flashdrive</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Openen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kluisgegevens herstellen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Bestand(en) opslaan in</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies tonen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Kies een taal]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aangemaakt op</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Items verplaatsen...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Item kopiëren...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Item verplaatsen...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Kan &apos;%1&apos; niet naar &apos;%2&apos; verplaatsen!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja voor alles</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Bestandsverwijzing verwijderen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mijn beveiligde bestanden</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-stick</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Gebruik Engelse tekens</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>De wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ongeldige naam van het huidige item.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ongeldige klassenaam in archief.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Voeg hier een kluis toe</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Voeg hier een bestand toe of maak een map</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een item met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Verplaatsen van &apos;%1&apos; naar &apos;%2&apos; mislukt!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Kopiëren van &apos;%1&apos; naar &apos;%2&apos; mislukt!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zwak</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Uitstekend</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>De kluisstructuur kan niet worden geschreven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>De map %1 is beschadigd: de index ervan kan niet worden gelezen. Er kan niets in worden geplaatst totdat de kluis is hersteld (Kluiseigenschappen, &quot;Kluis herstellen&quot;).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>De kluis %1 is verwijderd, maar de beschadigde mappen ervan konden niet worden gelezen: %2. De bestanden die ervoor waren opgeslagen, zijn achtergelaten in %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Deze map is beschadigd: de index kan niet worden gelezen. Herstel de kluis om de bestanden terug te halen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; in %2 is door een ander programma en hier gewijzigd: de versie van het andere programma blijft als &quot;%1&quot;, de hier gemaakte versie als &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>&quot;%1&quot; in %2, hier verwijderd, is door een ander programma gewijzigd: die versie blijft behouden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>De map &quot;%1&quot; in %2 is door een ander programma hernoemd naar &quot;%3&quot;: die naam blijft, de hier gegeven naam &quot;%1&quot; niet. Er gaat niets in verloren.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Een ander programma heeft in %2 ook een item met de naam &quot;%1&quot; opgeslagen: dat houdt de naam, het hier gemaakte blijft als &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Het systeem gaf deze reden: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 is niet het vergrendelingsbestand van het programma (%2), dus van deze kluis wordt hier niets geschreven.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>een koppeling of geen gewoon bestand</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>het heeft andere namen</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>het is van een andere gebruiker</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Het noemt het programma op %1, sinds %2, als houder. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Alleen de accounts van de groep van de kluismap kunnen de kluis delen: zodra geen kopie van het programma de kluis open heeft, kan het account waarvan het bestand is het verwijderen, en bij het volgende laden wordt het opnieuw voor de groep gemaakt.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 kan hier niet worden gebruikt (%2), dus hier wordt niets van deze kluis geschreven.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Dit wordt om de paar seconden opnieuw bekeken: zodra het is verplaatst of verwijderd, maakt het programma daar zijn vergrendelingsbestand en schrijft het de kluis weer.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard voor nieuwe apparaten.

Deze wizard helpt u een nieuwe zelfstandige USB-stick in te stellen.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Kies hieronder een USB-station uit de lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell downloadt en kopieert gegevens om uw USB-stick draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar de USB-stick kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Het apparaat is ingesteld!

U kunt de wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Deze USB-stick is al ingesteld. Kies een ander station.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Deze bestanden konden niet naar de USB-stick worden geschreven:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>De kluizenlijst kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van de toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = time-out uit</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Wachtwoord verloopt</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na dagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Verwijderen van bestanden bevestigen</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursversleuteling:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Back-ups bewaren</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatisch oude back-ups opruimen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppellocatie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Map Favorieten</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Stationsletter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Met deze optie kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Apart kluiswachtwoord toestaan</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Indien geselecteerd, start de toepassing telkens wanneer u zich aanmeldt</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Deze knop wist het onthouden wachtwoord dat op het aanmeldscherm wordt aangeboden</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>onthouden wachtwoord wissen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Op dit systeem worden kluizen niet met een stationsletter gekoppeld: met deze keuze openen ze alleen in dit venster. Dit geldt vanaf de volgende aanmelding.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>De nieuwe koppellocatie geldt vanaf de volgende aanmelding.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kluisgegevens back-uppen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kluis toevoegen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welkom bij de herstelwizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Deze wizard helpt u uw gegevens te herstellen uit een eerdere back-up.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die uit het back-upbestand moet worden hersteld en klik op &apos;Volgende&apos;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de back-up die moet worden hersteld en klik op &apos;Volgende&apos;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Leeftijd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De sleutel van de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;De back-up bevat een kopie van de sleutel, beveiligd met een wachtwoord.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat gold toen de back-up werd gemaakt en klik op &apos;Volgende&apos;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een onjuist wachtwoord ingevoerd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ga terug en probeer het opnieuw.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Met &apos;Herstellen&apos; vervangt u alle gegevens in de geselecteerde kluis door die uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op &apos;Terug&apos; als u eerst nog iets wilt wijzigen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Back-upgegevens worden hersteld.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Er zijn geen andere back-upbestanden beschikbaar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De gegevens zijn hersteld!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt de wizard nu sluiten en de herstelde gegevens gebruiken.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Kies de kluis om te herstellen</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere, niet vermelde kluis</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>De kluisnaam &quot;%1&quot; in deze back-up kan niet als mapnaam worden gebruikt.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Kies de map waarin u de kluis wilt opslaan.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>De back-up kon niet volledig worden gekopieerd. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>De back-up kon niet volledig worden gekopieerd. De kluis %1 is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>De kluis %1 kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>De kluis %1 kon niet uit deze back-up worden hersteld. Hij is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>De kluisstructuur kan niet worden geschreven. Dit programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>De kluis kon niet uit deze back-up worden hersteld.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Deze back-up is beschadigd en kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Deze back-up kan niet worden hersteld.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>De kluis %1 is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>De kluismap %1 kon niet worden vervangen: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Tijdens het terugzetten van de back-up is %1 vervangen door iets wat dit programma niet heeft gemaakt. Het terugzetten is gestopt en heeft niets anders aangeraakt.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>De kluis %1 is teruggezet, maar %2 is intussen vervangen door iets wat dit programma niet heeft gemaakt. Het is gelaten zoals het is.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>Het herstel is niet begonnen: het programma kon het niet noteren in zijn instellingenmap %1 (%2). Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>De kluis %1 is niet opnieuw geopend: de map is niet meer de map waaruit hij werd geladen.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecteer hieronder een bestand om te herstellen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Herstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisie %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>de revisie is er niet meer.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>de revisie is korter dan een bestandskoptekst.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>de revisie is korter dan toen ze werd weergegeven.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>de revisie is gewijzigd sinds ze werd weergegeven.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>De eerdere versie %1 kon niet worden hersteld.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>De eerdere versie %1 kon niet worden hersteld: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>de revisie is een koppeling, geen bestand.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>de revisie is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>De eerdere versie %1 is teruggezet, maar staat nog niet veilig op schijf: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>de map ervan kon niet worden gesynchroniseerd, dus een crash kan het nog ongedaan maken.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>de kluis kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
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
        <translation>Keepwell - Update-instellingen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u naar updates zoeken?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eens per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eens per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu naar updates zoeken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1.
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>De updateserver kon niet worden bereikt. Controleer uw internetverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Deze kopie van VYN Keepwell is gebouwd zonder updatesleutel en kan daarom niet op updates controleren of ze installeren.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Bestanden nu synchroniseren.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>De versiegegevens zijn bijgewerkt.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Er moet %n bestand worden gesynchroniseerd.</numerusform>
            <numerusform>Er moeten %n bestanden worden gesynchroniseerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Versiebeheer moet de gegevens van %n bestand bijwerken.</numerusform>
            <numerusform>Versiebeheer moet de gegevens van %n bestanden bijwerken.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Kies een doelmap:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand niet openen om te lezen: %1
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand niet openen om te schrijven: %1
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Kan bestand %1 niet schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Het bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Het bestand [%1] is vergrendeld.
Sluit de toepassing die het bestand vergrendelt en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>Het bestand %1 is in zijn kluis gewijzigd sinds u het opende, dus uw bewerking heeft die versie niet vervangen: ze wordt ernaast bewaard als %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>Het bestand %1 is in zijn kluis gewijzigd sinds u het opende, en uw bewerking kon er niet naast worden bewaard (%2). Uw bewerking blijft in deze kopie.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>Het bestand %1 staat niet meer in een geopende kluis; de wijziging is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>De kluis %1 kon niet worden opgeslagen (fout %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Wijzigingen die een eerdere sessie in geopende bestanden heeft achtergelaten, zijn teruggeschreven naar hun kluizen:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>De laatste wijzigingen van %1 konden niet in de kluis worden opgeslagen. De kopie wordt bewaard in %2, alleen door u leesbaar, en bij uw volgende aanmelding teruggeschreven; u kunt haar ook daar openen.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>Het bestand %1 is elders gewijzigd sinds het werd geopend (vervangen of verwijderd, misschien door een ander programma op dezelfde kluis), dus uw wijziging is er niet in opgeslagen. Uw bewerking blijft in deze kopie; bij het vergrendelen wordt ze bewaard in %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>De wijziging van %1 kon niet in de kluis worden opgeslagen (%2). De kopie wordt bewaard; ze wordt bij de volgende wijziging of uw volgende aanmelding teruggeschreven.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (de kluis is niet geopend)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (de index van de map kan niet worden gelezen)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (de kluis kon niet worden opgeslagen, fout %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Een eerdere uitvoering liet geopende bestanden achter in %1 die niet konden worden gecontroleerd op wijzigingen die nog niet in hun kluizen staan, omdat er ernaast geen map kon worden gemaakt om ze in te bewaren. Geen ervan is gewist: ze blijven daar, alleen door u leesbaar. Open van daaruit wat u nog nodig hebt.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>De map van %1 is bezet in zijn kluis, dus uw wijziging wacht: ze wordt teruggeschreven zodra de map vrij is.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Wijzigingen die een eerdere sessie in geopende bestanden heeft achtergelaten, konden nog niet in hun kluizen worden teruggeschreven:
%1
Ze worden hier bewaard, alleen door u leesbaar:
%2
Open ze daar, of maak ruimte op het station (of open de kluis) en meld u opnieuw aan: ze worden bij de volgende aanmelding teruggeschreven.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Een eerdere uitvoering liet geopende bestanden achter in %1 die niet konden worden gecontroleerd op wijzigingen die nog niet in hun kluizen staan, omdat er ernaast geen map kon worden gemaakt om ze in te bewaren. Geen ervan is gewist: elk blijft waar het is, alleen door u leesbaar:
%2
Open van daaruit wat u nog nodig hebt.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Deze bestanden zijn elders gewijzigd of verwijderd sinds een eerdere sessie ze opende, dus de wijzigingen van die sessie zijn niet teruggeschreven:
%1
De wijzigingen worden hier bewaard:
%2
Kies een map om ze in te bewaren, of laat ze daar tot uw volgende aanmelding.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>De kluis van %1 wordt gewijzigd door een ander exemplaar van het programma, dus uw wijziging is er nog niet in opgeslagen. Uw bewerking blijft in deze kopie bewaard en wordt teruggeschreven zodra dat exemplaar de kluis sluit.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Deze bestanden zijn in hun kluizen gewijzigd sinds een eerdere sessie ze opende, dus de wijzigingen die die sessie achterliet hebben ze niet vervangen. Elk wordt naast het bestand bewaard, onder de naam die hier staat:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mapgegevens bijwerken</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Een wachtwoordhint helpt u uw wachtwoord te onthouden. Maak hem duidelijk genoeg om u eraan te herinneren, maar vaag genoeg dat niemand anders het wachtwoord kan raden.&lt;/p&gt;&lt;p&gt;Voorbeeld: bij het wachtwoord &lt;i&gt;Rex2011!dog&lt;/i&gt; kan de hint &lt;i&gt;puppy&lt;/i&gt; zijn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Geschatte resterende tijd:    0,00 minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Installatie</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell licentieovereenkomst voor eindgebruikers&lt;/h3&gt;
&lt;p&gt;Deze overeenkomst wordt gesloten tussen u en VYN Security BV, de maker van VYN Keepwell (de software). Door de software te installeren of te gebruiken, gaat u ermee akkoord. Gaat u niet akkoord, installeer of gebruik de software dan niet.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licentie.&lt;/b&gt; U mag de software installeren en gebruiken op de computers en USB-sticks die u bezit of beheert, voor uw eigen bestanden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Uw wachtwoord.&lt;/b&gt; De software versleutelt uw bestanden met een sleutel die uit uw wachtwoord wordt gemaakt. Het wachtwoord wordt nergens opgeslagen en kan niet worden hersteld: als u het kwijtraakt, kunnen de bestanden in uw kluizen niet meer worden geopend, niet door u en niet door de maker.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Beperkingen.&lt;/b&gt; U mag de software niet verkopen, verhuren of uitlenen, en de vermeldingen erin niet verwijderen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Back-ups.&lt;/b&gt; Maak back-ups van de bestanden die belangrijk voor u zijn. Opslagmedia gaan kapot en USB-sticks raken zoek.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Geen garantie.&lt;/b&gt; De software wordt geleverd zoals ze is, zonder enige garantie. Voor zover de wet het toestaat, is de maker niet aansprakelijk voor verlies van gegevens of andere schade door het gebruik ervan.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Updates.&lt;/b&gt; De software kan nagaan of er een nieuwere versie is. Ze verstuurt daarbij geen bestanden en geen wachtwoorden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Op deze computer installeren</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>computernaam:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Op deze USB-stick installeren</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Kies hieronder een USB-station uit de lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord maken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>VYN Keepwell wordt naar de USB-stick gekopieerd</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorige stap</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Volgende stap</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op uw computer. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op de USB-stick. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Er is geen indexbestand voor deze kluis gevonden. Voer een herstel uit!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>De kluis in %1 kan niet worden gebruikt: het versiebestand is onleesbaar.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>De kluis in %1 kan niet worden gebruikt: de naam is ongeldig.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>De kluisstructuur kan niet in &quot;%1&quot; worden geschreven. Controleer of u in deze map mag schrijven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>De kluizenlijst kon niet worden opgeslagen. Controleer de map en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Uw wachtwoord moet minstens zes tekens hebben. Controleer of het juist is ingevoerd.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>De wachtwoorden komen niet overeen. Controleer of beide juist zijn ingevoerd.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Deze bestanden konden niet naar de USB-stick worden geschreven:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell kon niet naar de USB-stick worden gekopieerd.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>Het gedownloade pakket bevat geen programma voor de USB-stick.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Er is geen USB-stick aangesloten: sluit er een aan om daarop te installeren.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Deze kopie van VYN Keepwell is gebouwd zonder updatesleutel: het programma zelf kan niet naar de USB-stick worden gekopieerd, alleen uw kluis en instellingen.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>De kluis in %1 kan niet worden gebruikt: het bestand %2 ervan is beschadigd. De kluis blijft zoals hij is. Herstel hem na afloop van de installatie uit een back-up met Kluisgegevens herstellen.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Uw kluis en instellingen staan op de USB-stick. Druk op Volgende om de installatie zonder het programma te voltooien, of op Terug om het kopiëren opnieuw te proberen.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Het synchronisatiestatusbestand kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisatie mislukt: de partner bestaat niet</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 overgeslagen: de map is leeg, maar bevatte bij de vorige synchronisatie bestanden</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 overgeslagen: de kluismap ontbreekt</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 ongemoeid gelaten: een koppeling die buiten de map, nergens heen of naar een bovenliggende map leidt</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>De map %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Synchronisatie mislukt: de kluis %1 is niet geladen</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Starten...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisatie mislukt: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>De lijst met synchronisatiepartners kon niet worden gelezen</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Geen synchronisatiepartners ingesteld.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 overgeslagen: de kluismap is onleesbaar</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 overgeslagen: de naam kan niet op schijf worden gebruikt</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>De map %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>Kopiëren van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>%1 onvoltooide kopieën verwijderd die een eerdere synchronisatie in %2 had achtergelaten</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 overgeslagen: het bestand is tijdens het kopiëren gewijzigd; de volgende synchronisatie kopieert het</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 overgeslagen: dit is een koppeling, geen map, dus er is niets van de kluis naartoe geschreven. Verwijder deze synchronisatiepartner in de eigenschappen van de kluis en kies de map zelf.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>gebruiker nummer %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 overgeslagen: deze map is van %2, niet van u, dus er is niets van de kluis naartoe geschreven. Verwijder deze synchronisatiepartner in de eigenschappen van de kluis en kies een eigen map.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 ongemoeid gelaten: de kluis kan deze naam niet bevatten (hij bevat een van \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>het is de kluismap %1, ligt daarin of bevat die</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>het is de instellingenmap van het programma</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 overgeslagen: %2, dus er is niets van de kluis naartoe geschreven. Verwijder deze synchronisatiepartner in de eigenschappen van de kluis en kies een andere map.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 overgeslagen: deze map is op deze computer niet bevestigd voor synchronisatie, dus er is niets van de kluis naartoe geschreven. Bevestig de map wanneer de volgende synchronisatie erom vraagt.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 overgeslagen: de voor deze synchronisatiepartner op deze computer gekozen map is %2, niet deze, dus er is niets van de kluis naartoe geschreven. Iemand die in de kluismap kan schrijven, heeft mogelijk de lijst met partners gewijzigd: verwijder deze synchronisatiepartner in de eigenschappen van de kluis en voeg de gewenste map opnieuw toe.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Synchronisatiestatus niet geschreven: de kluis kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Het synchronisatiestatusbestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 teruggekopieerd: het bestand is op de schijf verwijderd, maar sinds de laatste synchronisatie in de kluis gewijzigd</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 teruggekopieerd: de map is op de schijf verwijderd, maar het bestand is sinds de laatste synchronisatie in de kluis toegevoegd of gewijzigd</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 teruggekopieerd: het bestand is in de kluis verwijderd, maar sinds de laatste synchronisatie op de schijf gewijzigd</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 teruggekopieerd: de map is in de kluis verwijderd, maar het bestand is sinds de laatste synchronisatie op de schijf toegevoegd of gewijzigd</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 is aan beide kanten gewijzigd: het bestand bevat nu de versie van de kluis, de versie van de schijf is bewaard als %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 is aan beide kanten gewijzigd: het bestand bevat nu de versie van de schijf, de versie van de kluis is bewaard als %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Ongemoeid gelaten %1: het is geen bestand en geen map, en alleen die kan een kluis bevatten</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>het pad begint niet bij de hoofdmap (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>het is de map %1, waarin de kluizen als mappen worden getoond, ligt daarin of bevat die</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>Het is uw eigen map.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Hij staat op een station dat geen eigenaars bijhoudt: wie het station heeft, kan hem lezen.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Geen ander account op deze computer kan hem lezen.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nummer %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Behalve u kunnen de leden van de groep %1 hem lezen.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Behalve u kunnen de leden van de groep %1 hem lezen: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 overgeslagen: elk account op deze computer kan deze map lezen en de map is op deze computer niet bevestigd voor synchronisatie, dus er is niets van de kluis naartoe geschreven. Wilt u de bestanden van de kluis daar onversleuteld hebben, verwijder dan deze synchronisatiepartner in de eigenschappen van de kluis en voeg de map opnieuw toe.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Niet gesynchroniseerd %1: deze namen verschillen alleen in hoofdletters en kleine letters, die de kluis niet uit elkaar kan houden. Geef ze op één na allemaal een andere naam.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>Kan %1 niet hernoemen naar %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>Kan %1 niet hernoemen om het naast zijn vervanger te bewaren: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 is bij %2 vervangen door een bestand: de map blijft bewaard als %3 tot het verwijderen ervan is beantwoord</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 is bij %2 vervangen door een map: het bestand blijft bewaard als %3 tot het verwijderen ervan is beantwoord</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 heeft zijn naam terug: een eerdere synchronisatie werd afgebroken terwijl ze het hernoemde</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 ongemoeid gelaten: een synchronisatie werd afgebroken terwijl ze een item in deze map hernoemde, en liet dat item achter onder de verborgen naam %2. Geef het zijn naam terug en synchroniseer daarna opnieuw.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 en %2 niet gesynchroniseerd: de twee kanten hebben het verschillend hernoemd: kies één naam.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van de synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kluis %1 van %2 synchroniseren</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Er zijn geen items gesynchroniseerd</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Het herstel is voltooid.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>De synchronisatie is met fouten beëindigd.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>De synchronisatie is voltooid.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>Verwijderen van %1 mislukt</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief verwijderd. Wilt u doorgaan?
Als u doorgaat, kunt u dit bestand niet meer terughalen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 niet verwijderd: het pad loopt via een koppeling of leidt buiten de gesynchroniseerde map</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Waar een bestand aan beide kanten is gewijzigd, of aan de ene kant gewijzigd en aan de andere verwijderd, zijn beide versies bewaard: de lijst noemt elk bestand en de kopie ernaast.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>De synchronisatie is voltooid met conflicten.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Het antwoord Niet verwijderen kon niet worden vastgelegd: de volgende synchronisatie vraagt het opnieuw</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Niet gedaan; de volgende synchronisatie probeert het opnieuw:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>en nog %1, vermeld in het venster</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Synchronisatiestatus van kluis %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Vernieuwen...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Te kopiëren van kluis naar schijf:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Te kopiëren van schijf naar kluis:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Te verwijderen van schijf:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Te verwijderen uit kluis:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>De kluis is gesynchroniseerd</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 is door twee programma&apos;s geschreven: de latere versie houdt de naam, de eerdere wordt ernaast bewaard als %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Items die na een eerdere crash dezelfde opgeslagen gegevens aanwezen als een ander item van de kluis: %1. Beide blijven behouden, elk nu met een eigen kopie.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Items die na een eerdere crash dezelfde opgeslagen gegevens aanwijzen als een ander item van de kluis: %1. Beide blijven behouden; een wijziging via het ene is ook in het andere te zien. Kopieer zo&apos;n bestand om het eigen gegevens te geven.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Tekst tonen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Beveiligingsniveau</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Volledig pad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kluisversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kluis herstellen</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiebeheer</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Versiebeheer inschakelen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaar</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versies</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Versies instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>De synchronisatiepartner kon niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>De synchronisatiepartner kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Het kluiswachtwoord kon niet worden ingesteld.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Wilt u de kluis bijwerken naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>De kluis kon niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van het herstel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Herstel van het indexbestand starten</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Geannuleerd: de overige opgeslagen bestanden worden niet bekeken</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Verwijderde vermeldingen: %1, herstelde items: %2, gemaakte mappen: %3, overgeslagen bestanden: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>De herstelde index kon niet worden opgeslagen. De wijzigingen blijven bewaard en worden later opnieuw opgeslagen.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Er is geen kluis om te herstellen.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>De kluismap %1 ontbreekt, is leeg of onleesbaar: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>De kluis is niet geladen en de index bestaat: meld u aan bij de kluis voordat u die herstelt.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>De laatste wijzigingen van de kluis konden niet worden opgeslagen: er is niets hersteld.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>het is een koppeling</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>het staat niet op de plaats van zijn naam</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Index van map %1 opnieuw geschreven</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Vermelding %1 verwijderd: het opgeslagen bestand ontbreekt</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>de koptekst is onleesbaar</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>de opgeslagen naam %1 is geen veilig pad</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>de index van de map %1 is onleesbaar</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>het mappad %1 loopt door een bestand</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Map %1 gemaakt</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 hersteld</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 hersteld als %2: de naam was al in gebruik</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>er bestaat al een andere map met het pad %1</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>een bestand heeft de naam van de map %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Map %1 gemaakt op basis van de index</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 overgeslagen: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>De kluis is tijdens het herstel gesloten; wat tot dan toe is hersteld, blijft bewaard.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>Het herstel is voltooid, maar %n opgeslagen bestand is overgeslagen: %1</numerusform>
            <numerusform>Het herstel is voltooid, maar %n opgeslagen bestanden zijn overgeslagen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Noch de kluisindex noch de opgeslagen bestanden openen met de sleutel van deze kluis: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>De beschadigde index %1 kan niet opzij worden gezet: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>De index %1 kan niet worden gelezen: opzij gezet als %2, opnieuw opgebouwd uit de opgeslagen bestanden</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Oude index van de map %1 verwijderd</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>de opgeslagen gegevens zijn ingekort (%1 van %2 bytes)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Het beschadigde versiebestand %1 kan niet opnieuw worden geschreven: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Het versiebestand %1 ontbrak: opnieuw geschreven</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Het versiebestand %1 is beschadigd: apart gezet als %2, opnieuw geschreven</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>het beschadigde sleutelbestand kon niet opnieuw worden geschreven</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Het sleutelbestand %1 kan niet worden gelezen: apart gezet als %2, opnieuw geschreven met de sleutel van de kluis</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>Het herstel is klaar, maar enkele wijzigingen in de kluis na %1 zijn met het beschadigde journaal verloren gegaan en konden niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kan niet met de kluis worden gesynchroniseerd: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>en nog %n, elk hierboven genoemd</numerusform>
            <numerusform>en nog %n, elk hierboven genoemd</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>de opgeslagen gegevens zijn langer dan de registratie (%1 van %2 bytes)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell licentieovereenkomst voor eindgebruikers&lt;/h3&gt;
&lt;p&gt;Deze overeenkomst wordt gesloten tussen u en VYN Security BV (de maker) en betreft de software VYN Keepwell, de updates en de documentatie (de software). Door hieronder het vakje aan te vinken en verder te gaan, gaat u ermee akkoord.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licentie.&lt;/b&gt; De maker verleent u een persoonlijke, niet-exclusieve, niet-overdraagbare licentie om de software te installeren en te gebruiken op computers en USB-sticks die u bezit of beheert.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Uw gegevens.&lt;/b&gt; De software versleutelt uw bestanden met sleutels die van uw wachtwoord zijn afgeleid. De maker ontvangt nooit uw wachtwoord of sleutels en kan geen bestanden herstellen als het wachtwoord kwijt is. Bewaar uw wachtwoord en back-ups veilig.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Beperkingen.&lt;/b&gt; U mag de software niet verhuren, leasen of in sublicentie geven, en de vermeldingen niet verwijderen. Delen van de software zijn opensourcecomponenten onder eigen licenties, die erbij vermeld staan; niets hierin beperkt uw rechten onder die licenties.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Updates.&lt;/b&gt; De software kan naar updates zoeken zoals hieronder beschreven, en installeert ze alleen als u akkoord gaat.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Geen garantie.&lt;/b&gt; De software wordt geleverd zoals ze is, zonder enige garantie, voor zover de wet het toestaat. De maker is niet aansprakelijk voor verloren gegevens of andere schade door het gebruik ervan, voor zover de wet het toestaat.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Einde.&lt;/b&gt; Deze licentie eindigt als u zich er niet aan houdt; u verwijdert dan de software.&lt;/p&gt;
&lt;p&gt;Vragen: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Privacy: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Standaardlicentieovereenkomst voor eindgebruikers&lt;/h3&gt;&lt;p&gt;De standaardovereenkomst van de productfamilie van VYN Security. Ze geldt wanneer een product geen eigen overeenkomst heeft.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Regelmatig zoeken naar updates:&lt;/h4&gt;
&lt;p&gt;Deze toepassing maakt regelmatig verbinding met een server op internet om software-updates te vinden en op te halen.&lt;/p&gt;
&lt;p&gt;Dit kan worden uitgeschakeld in het venster Naar updates zoeken.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Dit product bevat software die door het OpenSSL Project is ontwikkeld voor gebruik in de OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 valt onder de Apache License, versie 2.0 (in het Engels):&lt;/p&gt;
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
        <translation>Ik ga akkoord met de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lees de volgende licentieovereenkomst zorgvuldig</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Licentieovereenkomst voor eindgebruikers van USB-sticks&lt;/h3&gt;
&lt;p&gt;Deze overeenkomst wordt gesloten tussen u en de maker van uw USB-stick (de stickmaker) en betreft de software en de apparaten die de stickmaker levert. Door hieronder het vakje aan te vinken, gaat u ermee akkoord.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Gebruik.&lt;/b&gt; U mag de software die op de USB-sticks van de stickmaker wordt geleverd met die sticks gebruiken, op computers die u bezit of beheert.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Geen garantie.&lt;/b&gt; De software wordt geleverd zoals ze is, voor zover de wet het toestaat; de garantie van de stickmaker op het apparaat zelf blijft onverlet.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; Hoe de stickmaker met persoonsgegevens omgaat, staat in zijn privacyverklaring.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Ik heb de licentieovereenkomst en de &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;privacyverklaring&lt;/a&gt; gelezen en ga akkoord</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell voor USB-sticks&lt;/h3&gt;
&lt;p&gt;VYN Security BV verleent de gebruikers van de USB-sticks van de stickmaker de licentie om de daarop geleverde VYN Keepwell te gebruiken, onder de bovenstaande overeenkomst van de stickmaker. Uw wachtwoord en sleutels verlaten nooit uw computer of uw stick.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbescherming</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beschermen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdvenster</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer bestanden en plak ze in het hoofdvenster</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klik op &apos;Bestand(en) toevoegen&apos; om bestanden te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik Back-up om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
