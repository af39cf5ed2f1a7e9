<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Med ensamrätt.&lt;/p&gt;</translation>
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
        <translation>Lägg till ett valv</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Valvet kunde inte sparas först; säkerhetskopian innehåller det som fanns på disken.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>Valvets nyckel kunde inte förseglas i säkerhetskopian.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Mappen %1 i säkerhetskopian kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>Säkerhetskopian innehåller en länk, %1, som en återställning aldrig följer.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>Säkerhetskopian innehåller %1, som varken är en fil eller en mapp.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>Säkerhetskopieringsmappen %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>Det lediga utrymmet för %1 kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Att återställa den här säkerhetskopian kräver %1, men bara %2 är ledigt på valvets enhet.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>De lagrade data för %1 saknas.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>De lagrade data för %1 är ingen fil.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>De lagrade data för %1 är för korta för att rymma sitt huvud.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>De lagrade data för %1 är kortare än deras post.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>De lagrade data för %1 har ett skadat huvud.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>Mappindexet för %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>dess lagrade data är en länk</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>dess lagrade data är en mapp</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>dess lagrade data är varken en fil eller en mapp</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 kunde inte kopieras: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>valvets %1</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>ett mappindex som ingen mapp i valvet nämner</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>lagrade data som ingen fil i valvet nämner</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>mappindexet för %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>en tidigare version av %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Valvets ändringar pausade inte för slutet av säkerhetskopieringen. Försök igen när valvet är mindre upptaget.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Valvets senaste ändringar kunde inte skrivas till dess journal, så säkerhetskopian kunde inte ta med dem. Frigör utrymme på valvets enhet och försök igen.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Aktuell storlek</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Senaste säkerhetskopia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just nu</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen slutfördes.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>Säkerhetskopian av %1 är ofullständig.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>För %n dag sedan</numerusform>
            <numerusform>För %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>Säkerhetskopieringen av %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>Valvet finns inte längre.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Ange ditt nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Ange ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Ange ditt nya lösenord igen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Ett bra tips påminner dig om lösenordet utan att avslöja det för någon annan. Skriv något som bara du kan koppla till lösenordet.

För lösenordet &quot;Rover#2009&quot; kan tipset till exempel vara &quot;min första hund och året vi fick honom&quot;.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Fråga inte igen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 kB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>%1 är en länk eller har ett andra namn och kan därför leda till en annan fil.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 är ingen vanlig fil (där finns en FIFO, en enhet eller en mapp).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 tillhör ett annat konto.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kan inte öppnas: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>Mappen %1 kunde inte skapas (%2). Kontrollera att du kan skriva i din hemmapp, lås sedan och logga in igen.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 är en länk, inte en egen mapp.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 tillhör ett annat konto.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 är inte en egen mapp.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Flytta undan eller ta bort den, lås sedan och logga in igen: valven visas då där.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Inloggningsuppgifter skickas bara över https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Tidsgränsen för anslutningen till servern överskreds</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Loggning aktiverad. Loggfilen skapas här:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 körs redan.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>Valvet &quot;%1&quot; kunde inte sparas.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Inget standardprogram har angetts för att öppna dokumentet [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan en fil med samma namn här. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Följande objekt kunde inte kopieras eller flyttas: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1 kan inte kopieras eller klippas ut: sökvägen innehåller tecknet &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte tillåts på alla plattformar.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 innehåller redan en fil med namnet &apos;%2&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den valda filen. Det kan bero på en begränsning i USB-minnets filsystem eller på att enheten är full.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Mappen innehåller redan filen &apos;%1&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Det går inte att lägga till filer här.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Välj filer att kryptera</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Kryptera</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Välj en mapp att extrahera filerna till:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan inte extrahera vissa av de valda objekten.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan inte skapa en mapp i den angivna sökvägen.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De valda filerna har extraherats till: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>Mappen %1 kan inte kopieras eller flyttas in i sig själv.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Ange ett namn på den nya mappen:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Ange ett nytt namn:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Du har valt att ta bort valvet [%1]. Alla filer i valvet tas också bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de valda objekten?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Du kan inte skapa en mapp här.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Mappnamnet %1 innehåller tecken som inte tillåts på alla plattformar.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Det finns redan en mapp med det namnet. Ange ett annat mappnamn och försök igen.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Det gick inte att skapa mappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vill du verkligen ta bort den valda mappen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Det valda objektet är ingen mapp.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Filnamnstillägget kommer att ändras. Vill du verkligen byta namn?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det namnet. Försök igen.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrering</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programmet kan inte byta namn på filen</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Lösenordet är fel. Försök igen.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Du har överskridit det högsta antalet inloggningsförsök (10). Vänta 1 minut innan du försöker logga in igen.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Det gick inte att läsa valvlistan (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Valvet på USB-minnet saknas. Vill du skapa ett nytt?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Valvstrukturen kan inte skrivas. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Så här gör du</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Lösenordstips</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Läs in valv</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Valvets plats går att nå men valvet kunde inte läsas in. Vill du försöka reparera valvet?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Alternativ</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Alternativen gäller nu men kunde inte sparas i inställningsfilen; de försvinner när programmet avslutas.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Byt lösenord</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det angivna nuvarande lösenordet är fel. Försök igen.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Lösenordet kunde inte bytas.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>Lösenordet har bytts, men nyckelfilerna för följande valv kunde inte uppdateras: %1. De öppnas fortfarande med det gamla lösenordet när de läggs till igen.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ditt lösenord har bytts.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ditt lösenord för %1 har gått ut. Byt lösenord ofta för bästa säkerhet. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Vänta tills sökindexet har byggts...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Om</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Valvlistan kunde inte sparas.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, valvskydd: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 ledigt av %2 på disken (%3 % används)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mappegenskaper</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Valvegenskaper</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Välj en plats för det nya valvet:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>Den valda mappen innehåller redan ett valv. Öppna det med Lägg till befintligt valv.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Det finns redan ett valv med det namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Valvstrukturen kan inte skrivas i &quot;%1&quot;. Kontrollera att du kan skriva i mappen och försök igen.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Välj mappen med dina befintliga valv:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Den valda mappen innehåller inget valv.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Det finns redan ett valv med det namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Det finns redan ett valv med samma namn.
Ange ett nytt namn</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Valvet kan inte läggas till. Felet är: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vill du verkligen ta bort det valda valvet?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Det valda objektet är inget valv.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Skapa ett nytt valv</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Lägg till ett befintligt valv</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Dina valv kan inte visas som mappar i &quot;Mina valv&quot;; de öppnas fortfarande i det här fönstret.

Orsaken: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Valvet är skadat!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Skador på valvet har upptäckts. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Återställ senare</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Ta bort överblivna filer</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan inte fortsätta eftersom USB-enheten som användes har tagits bort. Klicka på OK för att avsluta %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Bekräfta borttagning</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Uppdateringsinställningar</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Hämtar uppdateringen...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>Paketets adress är ingen https-adress.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>Paketets adress anger ingen giltig fil.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det går inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Hämtningen misslyckades: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Paketfilen försvann.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>Servern omdirigerade till en adress som inte är https: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>Servern omdirigerade för många gånger.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Det hämtade paketet kunde inte verifieras.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installationen misslyckades.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Programmet kunde inte uppdateras.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programmet installerar nu uppdateringen och startar om.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Uppdateringsprogrammet kunde inte ange behörigheter.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Uppdateringsprogrammet kunde inte startas.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Hämtningen misslyckades</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Hämtar lista över filer att synkronisera...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Välj en mapp att synkronisera den här mappen med:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Det finns inget att säkerhetskopiera eftersom valvet inte innehåller några data.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Valvet %1 finns inte.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen slutfördes.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Det finns inga säkerhetskopior på platsen för säkerhetskopior</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Loggning aktiverad, men loggfilen kan inte skapas här:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Programmet låses så snart den pågående säkerhetskopieringen eller återställningen är klar.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Den här kopian av VYN Keepwell byggdes utan uppdateringsnyckel och kan därför inte kontrollera ett hämtat paket. Uppdateringar och portabla kopior är inte tillgängliga i den.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>Indexet för valvet %1 är skadat och kan inte läsas, så valvet kan inte öppnas. Vill du reparera det nu? Det skadade indexet behålls bredvid valvets filer.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>Filen %1 sparades inte: dess lagrade data i valvet är avkortade eller skadade och kan inte läsas i sin helhet. Ingenting skrevs för den. Återställ valvet från en säkerhetskopia för att få tillbaka hela filen.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Valvlistan kunde inte läsas: den är skadad. Den lades undan som %1, och en tom lista tog dess plats. Själva valven har inte rörts: lägg till vart och ett igen med Lägg till befintligt valv.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Nyckelfilen %1 för det här valvet är skadad och kan inte läsas, så inget lösenord öppnar valvet här. Återställ valvet från en säkerhetskopia med Återställ valvdata, eller kör Reparera valv i dess Egenskaper där valvet fortfarande finns i listan och öppnas: reparationen skriver nyckelfilen på nytt.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>Valvet öppnas inte med det här lösenordet. Om lösenordet är rätt kan dess nyckelfil %1 vara skadad: återställ valvet från en säkerhetskopia, eller reparera det där det fortfarande finns i listan. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>Mappen %1 i valvet %2 är skadad: dess index kan inte läsas, så dess filer visas inte. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>Versionsfilen för valvet %1 är skadad, så valvet kan inte öppnas. Vill du reparera den nu? Reparationen skriver den på nytt utifrån valvets index; den skadade filen sparas bredvid valvets filer.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>Indexet för valvet %1 saknas, så valvet kan inte öppnas. Vill du reparera det nu? Reparationen bygger upp det på nytt från valvets lagrade filer.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>Alla ändringar i valvet %1 efter %2 kunde inte läsas tillbaka: dess journal är skadad. Ändringarna före den skadade delen behölls; de senare har gått förlorade. Kontrollera filerna du har ändrat sedan dess. Den skadade journalen sparas bredvid valvets filer.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Inte tillgängligt medan VYN Keepwell körs från ett USB-minne.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Inte tillgängligt: den här kopian av VYN Keepwell byggdes utan uppdateringsnyckel och kan därför inte lägga en kontrollerad kopia av programmet på ett USB-minne.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Anslut ett USB-minne för att förbereda det.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Väntar på att synkroniseringen ska stoppas...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>Valvet i %1 kan inte användas: dess fil %2 är skadad. Mappen lämnas som den är. Återställ valvet från en säkerhetskopia med Återställ valvdata.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Valvlistan %1 är skadad: den kan inte läsas och ditt lösenord kan inte kontrolleras mot den. Du kan lägga den åt sidan och börja med en tom lista. Lösenordet du skriver härnäst blir då ditt inloggningslösenord, och du lägger till dina valv igen med Lägg till befintligt valv, som kontrollerar varje valvs eget lösenord.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Börja med en tom lista</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Skriv lösenordet en gång till. Det blir ditt inloggningslösenord:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>Mappen %1 kan inte läsas (åtkomst nekad). Be ägaren om åtkomst eller välj en annan mapp.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>De två lösenorden är inte likadana. Inget har ändrats.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 tillhör ett annat konto.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Andra konton kan ändra %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 är en länk eller inte en vanlig fil eller mapp.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>Inställningarna i %1 används inte: %2

Din egen inställningsmapp används i stället:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>namnet innehåller ett tecken som inte är tillåtet på alla plattformar (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>namnet är längre än disken tillåter (255 byte)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>mappens index är skadat och kan inte läsas; reparera valvet (Valvegenskaper, &quot;Reparera valv&quot;)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Dessa valda objekt sparades inte i %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Välj en mapp...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Behåll ändringarna i</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts innan den var klar. Valvet lämnades som det var före återställningen; återställ det igen om du fortfarande vill.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts. Valvet som det var före återställningen finns kvar i %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts, och den återställda kopian är inte hel. Valvet sattes tillbaka som det var före återställningen.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts, och den återställda kopian är inte hel. Valvet som det var före återställningen finns kvar i %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts efter att den återställda kopian hade tagit valvets plats. Återställningen slutfördes: valvet innehåller säkerhetskopians data.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts efter att den återställda kopian hade tagit valvets plats. Återställningen slutfördes, men valvets gamla mapp %2 kunde inte tas bort: ta bort den själv när du har kontrollerat valvet.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>Mappen &quot;%1&quot; innehåller ett ofullbordat nytt valv: skapandet avbröts innan dess nyckel sparades, och det innehåller inga filer. Skapa det nya valvet i den igen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>Mappen &quot;%1&quot; innehåller ett ofullbordat nytt valv: skapandet avbröts innan dess nyckel sparades, så det kan inte öppnas. Det innehåller inga filer; använd Nytt valv på den här mappen för att skapa valvet igen.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>Namnet är för långt. Ett namn får vara högst 255 byte; bokstäver som inte är vanliga latinska tar två till fyra byte var.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>Valvet %1 ligger på en skrivskyddad enhet, så ingenting i det kan ändras.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>Låsningen stoppade krypteringen av filer till %1 innan den var klar: filerna som ännu inte fanns i valvet utelämnades. Lägg till dem igen.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Endast filer och mappar kan krypteras in i ett valv. Dessa utelämnades:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>Låsningen stoppade sparandet av filer till %1 innan det var klart: filerna som ännu inte sparats där utelämnades. Spara dem igen.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Tar bort...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Öppna den behållna kopian</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Ersätt med valvets version</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Ett annat program har sparat mappen %1, och dess index kan inte läsas här: det är skadat eller skrevs med en annan nyckel. Ingenting skrevs över det. Ändringarna som gjorts här i mappen är inte sparade än; alla andra ändringar sparas som vanligt.

Mappen provas igen vid varje sparning. Om det fortsätter så, spara de ändrade filerna i mappen utanför valvet (Spara fil(er) i) och reparera valvet (Valvets egenskaper, &quot;Reparera valv&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kan inte synkroniseras med valvet: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>En återställning av valvet &quot;%1&quot; slutfördes, men borttagningen av valvets gamla mapp avbröts. Den borttagningen är nu slutförd; valvet innehåller säkerhetskopians data.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Valvlistan %1 saknas, så ditt lösenord kan inte kontrolleras mot den. Du kan börja med en tom lista. Lösenordet du skriver härnäst blir då ditt inloggningslösenord, och du lägger till dina valv igen med Lägg till befintligt valv, som kontrollerar varje valvs eget lösenord.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>En tom valvlista skapades i %1, under lösenordet du skrev. Dina valv har inte rörts: lägg till vart och ett igen med Lägg till befintligt valv.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Dessa valv kunde inte läsas och öppnades därför inte:

%1

Kontrollera att varje mapp finns och att du får öppna den, lås sedan och logga in igen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; i %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>Den nya valvlistan sparades, men disken kunde inte bekräfta det.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>Datumet för den här ändringen kunde inte sparas i inställningarna: när programmet startas igen räknas påminnelsen om att byta lösenord från din tidigare ändring.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>den kunde inte läsas: %1 Spara den igen senare.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>Borttagningen avbröts efter %1 av %2 objekt. De övriga lämnades som de var.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Dessa namn är inte giltig UTF-8, vilket varje namn i ett valv måste vara, och utelämnades; byt namn på dem och lägg till dem igen:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>En återställning av valvet &quot;%1&quot; till dess mapp avbröts medan valvets filer flyttades. Valvets filer från före återställningen finns kvar i %2: kontrollera valvet och flytta tillbaka det som saknas därifrån.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>Valvlistan sparades, men disken kunde inte bekräfta det.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Ett annat program ändrade samma objekt i valvet %1 som det här programmet. Ingenting gick förlorat:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>Återställningen av ett valv avbröts, men programmets anteckning om den kunde inte läsas (sparad som %1). Om ett valv som du återställde saknas, återställ det igen.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>Återställningen av valvet &quot;%1&quot; till %2 slutfördes, men programmet stoppades innan det kunde anteckna det. Valvet innehåller säkerhetskopians data.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>Återställningen av valvet &quot;%1&quot; till %2 avbröts innan den var klar. Inget av den behölls; återställ det igen om du fortfarande vill.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Några av ändringarna kunde inte läggas i %1; de ligger kvar där de är:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Ändringar som gjorts i det här valvet sedan det senast sparades finns inte på dess enhet och kan gå förlorade om du avslutar nu.

För att behålla dem väljer du Bakåt, frigör utrymme på enheten eller kontrollerar att den är ansluten och går att skriva till, och väljer sedan Avsluta igen.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Avsluta ändå</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Ändringar som gjorts i det här valvet sedan det senast sparades finns inte på dess enhet och kan gå förlorade.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>Valvet &quot;%1&quot; kan inte sparas: det går inte att skriva %2.

Kontrollera att enheten är ansluten och går att skriva till. Valvet sparas så snart det är möjligt; till dess behålls dina senaste ändringar bara medan programmet körs.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Det gick inte att skriva %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>Återställningen av valvet &quot;%1&quot; avbröts innan den var klar. Det den lämnade i %2 togs inte bort, eftersom det inte gick att vara säker på att mappen fortfarande är dess egen; valvet finns inte i din lista. Kontrollera mappen, ta bort den om den inte innehåller något av ditt, och återställ valvet igen om du fortfarande vill.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Filen %1 kan inte läggas till: enheten %2 som rymmer valvet är full, eller skulle få mindre utrymme kvar än valvet behöver för att spara sina ändringar.

Frigör utrymme på enheten, till exempel genom att ta bort filer du inte längre behöver, och lägg sedan till filen igen.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 skrevs via mappen i My Vaults när valvet låstes: kontrollera att filen är hel.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>Inställningsmappen innehåller en anteckning om en återställning som inte bär det här programmets kontroll, så den kanske inte skrevs av det här programmet (sparad som %1). Inget den nämner flyttades eller togs bort. Om ett valv du återställde saknas, återställ det igen.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Arkivkörningen för valvet %1 hoppades över: valvet ändras av en annan kopia av programmet.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>Det nya lösenordet är detsamma som ditt nuvarande lösenord, så ditt lösenord ändrades inte. Ange ett annat nytt lösenord.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Synkroniseringen av valvet %1 hoppades över: valvet ändras av en annan kopia av programmet.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>Valvet %1 synkroniseras med mappen %2 på den här datorn, en länk som skapades innan den här versionen sparade de mappar du väljer. Dess filer kopieras dit okrypterade. %3

Vill du synkronisera valvet med %2?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Paketet är större än de %1 MiB som en uppdatering får ha, så det hämtades inte.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>Mappen &quot;%1&quot; ligger i mappen för valvet %2, så inget valv kan skapas där. Välj en mapp utanför den.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>En annan kopia av programmet ändrar valvet %1: det är öppet här skrivskyddat tills den kopian stänger det.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>Valvet %1 kan ändras här igen: den andra kopian av programmet har stängt det.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>Enheten för valvet %1 tar inga lås, så det här programmet kan inte hindra andra program från att ändra valvet samtidigt. Om något gör det kan dess ändringar sparas bredvid som konfliktkopior.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>Valvet %1 är öppet skrivskyddat: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, dess huvud kan inte läsas)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>Valvet %1 innehåller lagrade data som inget index nämner, %2 totalt: det som en sparning som inte kunde skrivas, eller ett program som avslutades innan det sparade, lämnade kvar på enheten.

%3

Vill du ta tillbaka dem i valvet under de namn de lagrades under, eller ta bort dem för att få tillbaka deras utrymme på enheten? Med Senare lämnas de som de är, och du tillfrågas igen vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Ta tillbaka</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>%1 av de %2 lagrade filerna togs bort; de andra nämns av valvet igen eller har ändrats sedan dess, och behölls.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>En annan kopia av programmet ändrar valvet %1. Det är öppet här skrivskyddat tills den kopian stänger det.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>En annan kopia av programmet (på %1, sedan %2) ändrar valvet %3. Det är öppet här skrivskyddat tills den kopian stänger det.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>Valvet &quot;%1&quot; är öppet med de ändringar som inte kunde sparas, men dess mapp %2 kan inte läsas: %3

Kontrollera att mappen finns och att du får öppna den: ändringarna sparas så snart det går att skriva i den. Avsluta inte programmet innan dess.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>Valvet &quot;%1&quot; kan inte öppnas: en av dess låsfiler är inte detta programs egen. %2

Ta bort den från valvets mapp %3, lås sedan och logga in igen.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 kan inte starta: dess låsfil är inte dess egen. %2

Ta bort den och starta sedan %1 igen.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>Valvlistan %1 ersattes av en annan fil medan fönstret var låst, och den filen kunde inte läggas undan, så listan skrevs inte om. Dina valv är öppna som tidigare; frigör utrymme eller kontrollera mappen, lås sedan och logga in igen.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>Valvlistan %1 saknades medan fönstret var låst.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>Valvlistan %1 ersattes av en annan fil medan fönstret var låst; den filen lades undan som %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Den kunde inte skrivas om från listan som programmet håller. Dina valv är öppna som tidigare; avsluta inte programmet förrän listan är sparad (lås och logga in igen).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Den skrevs om från listan som programmet håller, med alla valv du hade före låsningen.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>Låsfilen för valvet %1, eller dess mapp, togs bort eller ersattes medan det här programmet ändrade valvet. Inget mer skrivs till det här förrän det här programmet har dess lås igen; det som sparades tidigare behålls. Om en annan kopia av programmet har valvet öppet nu, stäng valvet i en av dem.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>Inställningsmappen innehåller en anteckning om en återställning som det här programmet redan har avslutat, så någon har lagt tillbaka den (sparad som %1). Inget av det den nämner flyttades eller togs bort.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Bredvid eller i valvet &quot;%1&quot; finns en mapp som heter som de mappar en återställning kopierar till, men ingen återställning i det här programmet har antecknat den:

%2

Den lämnades som den är. Kontrollera den själv och ta bort den när du vet att den inte innehåller något du behöver.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>Valvet &quot;%1&quot; kan inte sparas eftersom enheten det ligger på är full.

Frigör utrymme på den enheten utanför valvet (valvet ligger i %2), till exempel genom att ta bort eller flytta andra filer du inte längre behöver: filer som tagits bort i valvet ger tillbaka sitt utrymme först när valvet har sparats. Valvet sparas så snart det finns utrymme; till dess behålls dina senaste ändringar bara medan programmet körs.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Ändringar som gjorts i det här valvet sedan det senast sparades finns inte på dess enhet och kan gå förlorade om uppdateringen installeras nu.

För att behålla dem väljer du Bakåt: uppdateringen installeras då inte. Frigör utrymme på enheten eller kontrollera att den är ansluten och går att skriva till, och installera sedan uppdateringen igen.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Enheten för valvet &quot;%1&quot; togs bort medan valvet var öppet. Inget mer skrivs till valvet, och de ändringar som inte har sparats ännu behålls i det här programmet: sätt tillbaka enheten, så sparas de på den. Avsluta inte programmet innan dess.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Lösenordet har ändrats. Nyckelfilerna för dessa valv lämnas tills vidare som de är, eftersom en annan kopia av programmet skriver dem: %1. Var och en följer det nya lösenordet så snart det här programmet skriver valvet igen.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Programmets anteckningar om tidigare återställningar kunde inte skrivas med det nya lösenordet. Tills en återställning har slutförts igen slutförs inte en avbruten återställning vid nästa start: dess anteckning läggs åt sidan och visas för dig, och inget som den nämner flyttas eller tas bort.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Det här programmet skriver valvet %1 igen, men dess nyckelfil %2 kunde inte föras över till ditt nuvarande lösenord: den öppnas fortfarande med ditt tidigare. Det försöks igen vid nästa inloggning.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Bredvid eller i valvet &quot;%1&quot; finns en mapp med det namn som en återställning ger mappen den lägger undan, men ingen återställning av det här programmet har antecknat den:

%2

Den lämnades som den är, och inget av den togs in i valvet. Kontrollera den själv och ta bort den när du vet att den inte innehåller något du behöver.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Mappen %2 för valvet &quot;%1&quot; ersattes av mappen för ett annat valv medan valvet var öppet. Inget av &quot;%1&quot; skrivs dit, och dess ändringar som inte har sparats ännu behålls i det här programmet: lägg tillbaka valvets egen mapp på %2, så sparas de i den. Avsluta inte programmet innan dess.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Mappen %2 för valvet &quot;%1&quot; ersattes av en annan kopia av valvet medan valvet var öppet. Inget skrivs till den kopian, och de ändringar som inte har sparats ännu behålls i det här programmet: lägg tillbaka mappen som valvet öppnades från på %2, så sparas de i den. Avsluta inte programmet innan dess.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Ett annat program har ändrat samma objekt i valvet %1 som det här programmet och skriver valvet nu. Versionerna som gjorts här finns bara i det här programmet tills det skriver valvet igen, så avsluta inte programmet innan dess:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>De lagrade data för dessa filer i valvet %1 innehåller inte det som deras poster anger: de har ändrats eller kortats utanför detta program. Varje fil läses så långt dess lagrade data räcker, och dess post behålls. Återställ dessa filer från en säkerhetskopia:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>Valvet %1 kan ändras här igen: dess mapp och låsfil är på plats igen, och det här programmet håller låset på nytt.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>Valvet %1 kan ändras här igen: det här programmet håller nu dess lås.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Tills det här programmet skriver valvet igen behålls ändringarna som gjorts här bara medan det körs.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>En annan kopia av programmet tog över valvet %1 medan det här programmet var stoppat eller hade förlorat sitt lås, och ändrar det nu. Ändringarna som gjorts här och inte sparats än behålls i det här programmet medan det körs, och sparas så snart det skriver valvet igen (när den andra kopian stänger det). Till dess är valvet öppnat skrivskyddat här.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>Valvet %1 används från två ställen vars lås inte når varandra: en annan kopia av programmet (på %2, sedan %3) håller det också. Det är öppnat skrivskyddat här, och där också. Detta kontrolleras igen med några sekunders mellanrum: så snart bara en av dem håller det skriver den det igen. Stäng det på ett av de två ställena för att det ska bli så (logga ut där).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Lägg till befintligt valv</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Lägg till synkroniseringspartner</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Säkerhetskopiera valvdata</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Säkerhetskopiera valv</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Koppla från valv</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Onlinesupport...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Flytta till mapp...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Min dator</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mina valv</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nytt flashminne</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nytt valv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Öppna i filhanteraren</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Återställ valvdata</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Spara fil(er) i</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Visa tidigare versioner</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Välj språk]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Skapad</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Kopierar objekt...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Flyttar objekt...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Det går inte att flytta &apos;%1&apos; till &apos;%2&apos;!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Ta bort filreferensen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Dekrypterar...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Flyttar fil...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mina skyddade filer</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-minne</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Använd engelska tecken</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Lösenorden stämmer inte överens</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ogiltigt namn på aktuellt objekt.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Objektnamnet finns redan.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ogiltigt klassnamn i arkivet.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Lägg till ett valv här</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Lägg till en fil eller skapa en mapp här</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Bearbetar objekt...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan ett objekt med samma namn här. Vill du ersätta det?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Det gick inte att flytta &apos;%1&apos; till &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Det gick inte att kopiera &apos;%1&apos; till &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Svagt</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Godtagbart</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bra</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Utmärkt</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Valvstrukturen kan inte skrivas. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Mappen %1 är skadad: dess index kan inte läsas. Inget kan läggas i den förrän valvet har reparerats (Valvegenskaper, &quot;Reparera valv&quot;).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>Valvet %1 har tagits bort, men dess skadade mappar kunde inte läsas: %2. Filerna som lagrats för dem finns kvar i %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Den här mappen är skadad: dess index kan inte läsas. Reparera valvet för att få tillbaka dess filer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; i %2 ändrades av ett annat program och här: det andra programmets version behålls som &quot;%1&quot;, versionen som gjordes här som &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>&quot;%1&quot; i %2, borttaget här, ändrades av ett annat program: dess version behålls.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>Mappen &quot;%1&quot; i %2 döptes om av ett annat program till &quot;%3&quot;: det namnet behålls, och namnet som gavs här, &quot;%1&quot;, gör det inte. Ingenting i den går förlorat.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Ett annat program sparade också ett objekt med namnet &quot;%1&quot; i %2: det behåller namnet, och det som gjordes här behålls som &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Systemet angav detta skäl: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 är inte programmets låsfil (%2), så ingenting i detta valv skrivs här.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>en länk eller ingen vanlig fil</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>den har andra namn</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>den tillhör en annan användare</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Den anger programmet på %1, sedan %2, som sin innehavare. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Endast kontona i valvmappens grupp kan dela valvet: när ingen kopia av programmet har valvet öppet kan kontot som filen tillhör ta bort den, och nästa inläsning skapar den på nytt för gruppen.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 kan inte användas här (%2), så inget av det här valvet skrivs här.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Detta kontrolleras igen med några sekunders mellanrum: så snart det flyttats eller tagits bort skapar programmet sin låsfil där och skriver valvet igen.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Välkommen till guiden för ny enhet.

Guiden hjälper dig att konfigurera ett nytt fristående USB-minne.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell hämtar och kopierar data för att göra ditt USB-minne portabelt. Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Hämtar installationsfiler</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Kopierar data till USB-minnet</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enheten har konfigurerats!

Du kan nu stänga guiden och ta bort enheten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Det här USB-minnet är redan konfigurerat. Välj en annan enhet.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Följande filer kunde inte skrivas till USB-minnet:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Valvlistan kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tidsgränser</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tidsgräns för programmet</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tidsgräns i minuter:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = ingen tidsgräns</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Lösenordets giltighet</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Giltighet i dagar:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bekräfta borttagning av filer</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Föredragen krypteringsmetod:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bitar</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bitar</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bitar</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bitar</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Platser</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Lagring av säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Rensa gamla säkerhetskopior automatiskt</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Antal säkerhetskopior att behålla:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Monteringsalternativ</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Monteringsplats</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Favoritmapp</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Enhetsbokstav</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Med det här alternativet kan användaren byta lösenord för ett enskilt valv.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Tillåt separata valvlösenord</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>När detta är markerat startar programmet varje gång du loggar in</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Den här knappen raderar det sparade lösenordet som erbjuds på inloggningsskärmen</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>rensa sparat lösenord</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>På det här systemet monteras valv inte med en enhetsbokstav: med det här valet öppnas de bara i det här fönstret. Det gäller från nästa inloggning.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>Den nya monteringsplatsen gäller från nästa inloggning.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Säkerhetskopiera valvdata</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Lägg till ett valv</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välkommen till återställningsguiden.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Guiden hjälper dig att återställa data från en tidigare säkerhetskopia.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Välj platsen som ska återställas från säkerhetskopian och klicka på &quot;Nästa&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välj säkerhetskopian som ska återställas och klicka på &quot;Nästa&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krypteringsnyckeln för den valda säkerhetskopian är inte tillgänglig. &lt;/p&gt;&lt;p&gt;Säkerhetskopian innehåller en kopia av nyckeln, skyddad med ett lösenord.&lt;/p&gt;&lt;p&gt;Ange lösenordet som användes när säkerhetskopian gjordes och klicka på &quot;Nästa&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lösenord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett fel lösenord. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gå tillbaka och försök igen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Om du klickar på &quot;Återställ&quot; ersätts alla data i det valda valvet med data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;Klicka på &quot;Tillbaka&quot; om något behöver ändras innan du fortsätter.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data från säkerhetskopian återställs.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Det finns inga andra säkerhetskopior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data har återställts!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Du kan nu stänga guiden och använda de återställda data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Välj valvet att återställa</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Annat valv som inte finns i listan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>Valvnamnet &quot;%1&quot; i säkerhetskopian kan inte användas som mappnamn.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Välj mappen där du vill spara valvet.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>Säkerhetskopian kunde inte kopieras helt. Inget återställdes.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>Säkerhetskopian kunde inte kopieras helt. Valvet %1 lämnades som det var.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Valvet %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>Valvet %1 kunde inte återställas från säkerhetskopian. Det lämnades som det var.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Valvstrukturen kan inte skrivas. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Valvet kunde inte återställas från säkerhetskopian.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>För %n dag sedan</numerusform>
            <numerusform>För %n dagar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Den här säkerhetskopian är skadad och kan inte återställas.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Den här säkerhetskopian kan inte återställas.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>Valvet %1 lämnades som det var.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>Valvmappen %1 kunde inte ersättas: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Medan säkerhetskopian återställdes ersattes %1 av något som det här programmet inte har skapat. Återställningen avbröts och rörde inget annat.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>Valvet %1 återställdes, men %2 ersattes under tiden av något som det här programmet inte har skapat. Det lämnades som det är.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>Återställningen började inte: programmet kunde inte anteckna den i sin inställningsmapp %1 (%2). Inget återställdes.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>Valvet %1 öppnades inte igen: dess mapp är inte längre den som det lästes in från.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Välj en fil att återställa nedan:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändringsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Återställ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revision %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>revisionen finns inte längre.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>revisionen är kortare än ett filhuvud.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>revisionen är kortare än när den listades.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>revisionen har ändrats sedan den listades.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>Den tidigare versionen %1 kunde inte återställas.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>Den tidigare versionen %1 kunde inte återställas: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>revisionen är en länk, inte en fil.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>revisionen är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>Den tidigare versionen %1 är återskriven, men den är ännu inte säkert sparad på disken: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>dess mapp kunde inte synkroniseras, så en krasch kan fortfarande ångra det.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>valvet kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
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
        <translation>Keepwell - Uppdateringsinställningar</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hur ofta vill du söka efter uppdateringar?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Tack för att du använder %1.
Du använder %1 %2. Det finns inga uppdateringar just nu.
Försök igen senare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Uppdateringsservern kunde inte nås. Kontrollera din internetanslutning och försök igen senare.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Den här kopian av VYN Keepwell byggdes utan uppdateringsnyckel och kan därför inte söka efter eller installera uppdateringar.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Synkronisera filer nu.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Versionsinformationen är aktuell.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n fil behöver synkroniseras.</numerusform>
            <numerusform>%n filer behöver synkroniseras.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Versionshanteringen behöver uppdatera informationen för %n fil.</numerusform>
            <numerusform>Versionshanteringen behöver uppdatera informationen för %n filer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Välj en målmapp:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Det går inte att öppna filen för läsning: %1
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Det går inte att öppna filen för skrivning: %1
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Det går inte att skriva filen %1
Fel: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Det är inte en vanlig fil.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Filen [%1] är låst.
Stäng programmet som låser filen och försök igen.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>Filen %1 har ändrats i sitt valv sedan du öppnade den, så din redigering ersatte inte den versionen: den behålls bredvid som %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>Filen %1 har ändrats i sitt valv sedan du öppnade den, och din redigering kunde inte behållas bredvid den (%2). Din redigering finns kvar i den här kopian.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>Filen %1 finns inte längre i ett öppet valv; ändringen sparades inte.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>Valvet %1 kunde inte sparas (fel %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Ändringar som en tidigare körning lämnade i öppnade filer har skrivits tillbaka till sina valv:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>De senaste ändringarna i %1 kunde inte sparas i valvet. Kopian behålls i %2, läsbar bara för dig, och skrivs tillbaka vid din nästa inloggning; du kan också öppna den därifrån.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>Filen %1 har ändrats på annat håll sedan den öppnades (ersatts eller tagits bort, kanske av ett annat program i samma valv), så din ändring sparades inte i den. Din redigering finns kvar i den här kopian; vid låsning behålls den i %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>Ändringen i %1 kunde inte sparas i dess valv (%2). Kopian behålls; den skrivs tillbaka vid nästa ändring eller vid din nästa inloggning.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (dess valv är inte öppet)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (mappens index kan inte läsas)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (valvet kunde inte sparas, fel %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>En tidigare körning lämnade öppnade filer i %1 som inte kunde kontrolleras för ändringar som ännu inte finns i deras valv, eftersom ingen mapp kunde skapas bredvid för att behålla dem i. Ingen av dem raderades: de ligger kvar där, läsbara bara för dig. Öppna därifrån dem du fortfarande behöver.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>Mappen för %1 är upptagen i sitt valv, så din ändring väntar: den skrivs tillbaka så snart mappen är ledig.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>och %n till</numerusform>
            <numerusform>och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Ändringar som en tidigare körning lämnade i öppnade filer kunde ännu inte skrivas tillbaka till sina valv:
%1
De behålls här, läsbara bara för dig:
%2
Öppna dem därifrån, eller frigör enheten (eller öppna valvet) och logga in igen: de skrivs tillbaka vid nästa inloggning.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>En tidigare körning lämnade öppnade filer i %1 som inte kunde kontrolleras för ändringar som ännu inte finns i deras valv, eftersom ingen mapp kunde skapas bredvid för att behålla dem i. Ingen av dem raderades: var och en ligger kvar där den är, läsbar bara för dig:
%2
Öppna därifrån dem du fortfarande behöver.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>De här filerna har ändrats eller tagits bort på annat håll sedan en tidigare körning öppnade dem, så ändringarna som den körningen lämnade skrevs inte tillbaka:
%1
Ändringarna behålls här:
%2
Välj en mapp att behålla dem i, eller låt dem ligga kvar till din nästa inloggning.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>Valvet för %1 ändras av en annan kopia av programmet, så din ändring har inte sparats i det ännu. Din redigering behålls i den här kopian och skrivs tillbaka så snart den kopian stänger valvet.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>De här filerna har ändrats i sina valv sedan en tidigare körning öppnade dem, så ändringarna som den körningen lämnade ersatte dem inte. Var och en sparas bredvid sin fil, under namnet som anges här:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Uppdaterar mappinformation</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ett lösenordstips hjälper dig att komma ihåg lösenordet. Gör det tydligt nog för att påminna dig, men vagt nog för att ingen annan ska kunna gissa lösenordet.&lt;/p&gt;&lt;p&gt;Exempel: för lösenordet &lt;i&gt;Rex2011!dog&lt;/i&gt; kan tipset vara &lt;i&gt;valp&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Beräknad återstående tid:    0,00 minuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Beräknad återstående tid:</translation>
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
        <translation>&lt;h3&gt;Licensavtal för slutanvändare av VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Detta avtal gäller mellan dig och VYN Security BV, tillverkaren av VYN Keepwell (programvaran). Genom att installera eller använda programvaran godkänner du avtalet. Om du inte godkänner det ska du inte installera eller använda programvaran.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licens.&lt;/b&gt; Du får installera och använda programvaran på de datorer och USB-minnen som du äger eller förfogar över, för dina egna filer.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Ditt lösenord.&lt;/b&gt; Programvaran håller dina filer krypterade med en nyckel som skapas från ditt lösenord. Lösenordet sparas ingenstans och kan inte återställas: om du tappar bort det kan filerna i dina valv inte öppnas, varken av dig eller av tillverkaren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Begränsningar.&lt;/b&gt; Du får inte sälja, hyra ut eller låna ut programvaran, och inte ta bort dess meddelanden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Säkerhetskopior.&lt;/b&gt; Säkerhetskopiera de filer som är viktiga för dig. Lagringsmedier går sönder och USB-minnen kommer bort.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Ingen garanti.&lt;/b&gt; Programvaran tillhandahålls i befintligt skick, utan någon form av garanti. I den mån lagen tillåter ansvarar tillverkaren inte för dataförlust eller annan skada som uppstår genom användningen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Uppdateringar.&lt;/b&gt; Programvaran kan fråga om det finns en nyare version. Den skickar inga filer och inga lösenord.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Jag godkänner licensvillkoren</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installera på den här datorn</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>värdnamn:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installera på det här USB-minnet</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>Kopierar VYN Keepwell till USB-minnet</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installationen är klar</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Föregående steg</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nästa steg</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på datorn. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på USB-minnet. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Ingen indexfil hittades för valvet. Kör en reparation!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>Valvet i %1 kan inte användas: dess versionsfil går inte att läsa.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>Valvet i %1 kan inte användas: namnet är ogiltigt.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Valvstrukturen kan inte skrivas i &quot;%1&quot;. Kontrollera att du kan skriva i mappen och försök igen.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Valvlistan kunde inte sparas. Kontrollera mappen och försök igen.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Lösenordet måste ha minst sex tecken. Kontrollera att det är rätt angivet.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Lösenorden stämmer inte överens. Kontrollera att båda är rätt angivna.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Följande filer kunde inte skrivas till USB-minnet:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell kunde inte kopieras till USB-minnet.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>Det hämtade paketet innehåller inget program för USB-minnet.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Inget USB-minne är anslutet: anslut ett för att installera på det.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Den här kopian av VYN Keepwell byggdes utan uppdateringsnyckel: själva programmet kan inte kopieras till USB-minnet, bara ditt valv och dina inställningar.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>Valvet i %1 kan inte användas: dess fil %2 är skadad. Valvet lämnas som det är. När installationen är klar kan du återställa det från en säkerhetskopia med Återställ valvdata.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Ditt valv och dina inställningar finns på USB-minnet. Tryck på Nästa för att slutföra installationen utan programmet, eller på Tillbaka för att försöka kopiera igen.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Det gick inte att läsa synkroniseringsstatusfilen</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synkroniseringen misslyckades: partnern finns inte</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 hoppades över: mappen är tom men innehöll filer vid den senaste synkroniseringen</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 hoppades över: valvmappen saknas</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 lämnades orörd: en länk som leder ut ur mappen, ingenstans eller till en mapp ovanför</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>Det gick inte att läsa mappen %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Synkroniseringen misslyckades: valvet %1 är inte inläst</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synkroniseringen misslyckades: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Det gick inte att läsa listan över synkroniseringspartner</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Inga synkroniseringspartner har angetts.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 hoppades över: valvmappen går inte att läsa</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 hoppades över: namnet kan inte användas på disken</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>Det gick inte att skapa mappen %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>Det gick inte att kopiera %1: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>Tog bort %1 ofullständiga kopior som en tidigare synkronisering lämnade i %2</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 hoppades över: filen ändrades medan den kopierades; nästa synkronisering kopierar den</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 hoppades över: det är en länk, inte en mapp, så inget från valvet skrevs dit. Ta bort den här synkroniseringspartnern i valvets egenskaper och välj själva mappen.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>användare nummer %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 hoppades över: mappen tillhör %2, inte dig, så inget från valvet skrevs dit. Ta bort den här synkroniseringspartnern i valvets egenskaper och välj en egen mapp.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 lämnades orörd: valvet kan inte rymma det här namnet (det innehåller något av \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>det är valvmappen %1, ligger i den eller innehåller den</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>det är programmets inställningsmapp</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 hoppades över: %2, så inget från valvet skrevs dit. Ta bort den här synkroniseringspartnern i valvets egenskaper och välj en annan mapp.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 hoppades över: mappen har inte bekräftats för synkronisering på den här datorn, så inget från valvet skrevs dit. Bekräfta den när nästa synkronisering frågar.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 hoppades över: mappen som valts för den här synkroniseringspartnern på den här datorn är %2, inte den här, så inget från valvet skrevs dit. Någon som kan skriva i valvmappen kan ha ändrat dess lista över partner: ta bort den här synkroniseringspartnern i valvets egenskaper och lägg till den mapp du vill ha igen.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Synkroniseringsstatus skrevs inte: valvet kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Det gick inte att skriva synkroniseringsstatusfilen: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 kopierades tillbaka: den togs bort på disken men har ändrats i valvet sedan den senaste synkroniseringen</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 kopierades tillbaka: dess mapp togs bort på disken, men den har lagts till eller ändrats i valvet sedan den senaste synkroniseringen</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 kopierades tillbaka: den togs bort i valvet men har ändrats på disken sedan den senaste synkroniseringen</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 kopierades tillbaka: dess mapp togs bort i valvet, men den har lagts till eller ändrats på disken sedan den senaste synkroniseringen</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 ändrades på båda sidor: den innehåller valvets version, och diskens version sparas som %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 ändrades på båda sidor: den innehåller diskens version, och valvets version sparas som %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Lämnades orört %1: det är varken en fil eller en mapp, och bara sådana rymmer ett valv</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>dess sökväg börjar inte i rotmappen (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>det är mappen %1, där valven visas som mappar, ligger i den eller innehåller den</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>Det är din egen mapp.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Den ligger på en enhet som inte sparar ägare: den som har enheten kan läsa den.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Inget annat konto på den här datorn kan läsa den.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nummer %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Förutom du kan medlemmarna i gruppen %1 läsa den.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Förutom du kan medlemmarna i gruppen %1 läsa den: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 hoppades över: alla konton på den här datorn kan läsa mappen och den har inte bekräftats för synkronisering på den här datorn, så inget från valvet skrevs dit. Om du vill ha valvets filer där okrypterade tar du bort den här synkroniseringspartnern i valvets egenskaper och lägger till mappen igen.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Inte synkroniserat %1: dessa namn skiljer sig bara i versaler och gemener, som valvet inte kan hålla isär. Byt namn på alla utom ett.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>Det gick inte att byta namn på %1 till %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>Det gick inte att byta namn på %1 för att behålla det bredvid det som ersatte det: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 ersattes av en fil vid %2: mappen behålls som %3 tills dess borttagning har besvarats</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 ersattes av en mapp vid %2: filen behålls som %3 tills dess borttagning har besvarats</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 har fått tillbaka sitt namn: en tidigare synkronisering avbröts medan den bytte namn på det</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 lämnades orörd: en synkronisering avbröts medan den bytte namn på en post i den här mappen och lämnade posten under det dolda namnet %2. Ge den tillbaka sitt namn och synkronisera sedan igen.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 och %2 synkroniserades inte: de två sidorna bytte namn på den på olika sätt: välj ett namn.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synkroniseringsförlopp:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synkroniserar valv %1 av %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Inga objekt har synkroniserats</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen slutfördes.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>Synkroniseringen avslutades med fel.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synkroniseringen slutfördes.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>Det gick inte att ta bort %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bekräfta borttagning</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan tas bort permanent. Vill du fortsätta?
Om du fortsätter går filen inte att återställa.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ta inte bort</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 togs inte bort: sökvägen går via en länk eller leder utanför den synkroniserade mappen</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Där en fil ändrades på båda sidor, eller ändrades på ena sidan och togs bort på den andra, sparas båda versionerna: listan anger varje fil och kopian som sparats bredvid den.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>Synkroniseringen avslutades med konflikter.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Svaret Ta inte bort kunde inte sparas: nästa synkronisering frågar igen</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Inte utfört; nästa synkronisering försöker igen:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>och %1 till, listade i fönstret</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Synkroniseringsstatus för valvet %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Uppdaterar...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Pågår</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Objekt att kopiera från valv till disk:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Objekt att kopiera från disk till valv:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Objekt att ta bort från disk:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Objekt att ta bort från valv:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Valvet är synkroniserat</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 skrevs av två program: den senare versionen behåller namnet, den tidigare sparas bredvid som %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Objekt som efter en tidigare krasch pekade på samma lagrade data som ett annat objekt i valvet: %1. Båda behålls, vart och ett nu med en egen kopia.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Objekt som efter en tidigare krasch pekar på samma lagrade data som ett annat objekt i valvet: %1. Båda behålls; en ändring genom det ena syns i det andra. Kopiera en sådan fil för att ge den egna data.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Visa klartext</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Säkerhetsnivå</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Fullständig sökväg:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Valvversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Krypteringstyp:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Fullständig fysisk sökväg:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Ange valvlösenord</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparera valv</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synkroniseringspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokal mapp</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Valvmapp</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionshantering</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Aktivera versionshantering</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versioner</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Ange antal versioner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Välj en mapp att synkronisera med:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Synkroniseringspartnern kunde inte läggas till.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Synkroniseringspartnern kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Ange ett nytt lösenord för att kryptera nyckeln:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Valvlösenordet kunde inte anges.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vill du uppgradera valvet till den senaste versionen?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Valvet kunde inte uppgraderas.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparationsförlopp</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparation av indexfilen startar</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Avbrutet: de återstående lagrade filerna granskas inte</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Borttagna poster: %1, återställda objekt: %2, skapade mappar: %3, överhoppade filer: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Det reparerade indexet kunde inte sparas. Ändringarna behålls och sparas igen senare.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Det finns inget valv att reparera.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>Valvmappen %1 saknas, är tom eller går inte att läsa: inget reparerades.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>Valvet är inte inläst och dess index finns: logga in på valvet innan du reparerar det.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>De senaste ändringarna i valvet kunde inte sparas: inget reparerades.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>det är en länk</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>den ligger inte på platsen för sitt namn</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Index för mappen %1 skrevs om</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Posten %1 togs bort: dess lagrade fil saknas</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>dess huvud går inte att läsa</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>dess lagrade namn %1 är ingen säker sökväg</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>index för mappen %1 går inte att läsa</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>mappsökvägen %1 går genom en fil</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Mappen %1 skapades</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 återställdes</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 återställdes som %2: namnet var upptaget</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>en annan mapp med sökvägen %1 finns</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>en fil har samma namn som mappen %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Mappen %1 skapades från dess index</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 hoppades över: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>Valvet stängdes under reparationen; det som hunnit repareras behålls.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>Reparationen är klar, men %n lagrad fil hoppades över: %1</numerusform>
            <numerusform>Reparationen är klar, men %n lagrade filer hoppades över: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Varken valvets index eller de lagrade filerna öppnas med det här valvets nyckel: inget reparerades.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>Det skadade indexet %1 kan inte läggas åt sidan: inget reparerades.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>Indexet %1 kan inte läsas: lagt åt sidan som %2, återuppbyggt från de lagrade filerna</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Tog bort det gamla indexet för mappen %1</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>dess lagrade data är avkortade (%1 av %2 byte)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Den skadade versionsfilen %1 kan inte skrivas på nytt: ingenting reparerades.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Versionsfilen %1 saknades: skriven på nytt</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Versionsfilen %1 är skadad: undanlagd som %2, skriven på nytt</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>den skadade nyckelfilen kunde inte skrivas på nytt</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Nyckelfilen %1 kan inte läsas: undanlagd som %2, skriven på nytt med valvets nyckel</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>Reparationen är klar, men vissa ändringar i valvet efter %1 gick förlorade med dess skadade journal och kunde inte återställas.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kan inte synkroniseras med valvet: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>och %n till, var och en nämnd ovan</numerusform>
            <numerusform>och %n till, var och en nämnd ovan</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>dess lagrade data är längre än dess post (%1 av %2 byte)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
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
        <translation>&lt;h3&gt;Licensavtal för slutanvändare av VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Detta avtal gäller mellan dig och VYN Security BV (tillverkaren) och omfattar programvaran VYN Keepwell, dess uppdateringar och dokumentation (programvaran). Genom att markera rutan nedan och fortsätta godkänner du avtalet.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licens.&lt;/b&gt; Tillverkaren ger dig en personlig, icke-exklusiv och icke överlåtbar licens att installera och använda programvaran på datorer och USB-minnen som du äger eller förfogar över.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Dina data.&lt;/b&gt; Programvaran krypterar dina filer med nycklar som härleds från ditt lösenord. Tillverkaren får aldrig ditt lösenord eller dina nycklar och kan inte återställa filer om lösenordet går förlorat. Förvara lösenordet och säkerhetskopiorna säkert.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Begränsningar.&lt;/b&gt; Du får inte hyra ut, leasa eller underlicensiera programvaran, och inte ta bort dess meddelanden. Delar av programvaran är öppen källkod under egna licenser, som anges tillsammans med den; inget här begränsar dina rättigheter enligt dessa licenser.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Uppdateringar.&lt;/b&gt; Programvaran kan söka efter uppdateringar enligt beskrivningen nedan, och installerar dem bara om du godkänner det.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Ingen garanti.&lt;/b&gt; Programvaran tillhandahålls i befintligt skick, utan garantier, i den mån lagen tillåter. Tillverkaren ansvarar inte för förlorade data eller andra skador som uppstår genom användningen, i den mån lagen tillåter.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Upphörande.&lt;/b&gt; Licensen upphör om du inte följer den; du ska då ta bort programvaran.&lt;/p&gt;
&lt;p&gt;Frågor: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Integritet: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Standardlicensavtal för slutanvändare&lt;/h3&gt;&lt;p&gt;Standardavtalet för VYN Securitys produktfamilj. Det gäller när en produkt inte har ett eget avtal.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Regelbunden sökning efter uppdateringar:&lt;/h4&gt;
&lt;p&gt;Programmet kommunicerar regelbundet med en server på internet för att hitta och hämta programuppdateringar.&lt;/p&gt;
&lt;p&gt;Detta kan stängas av i dialogrutan för uppdateringssökning.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Produkten innehåller programvara som utvecklats av OpenSSL Project för användning i OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 är licensierat under Apache License, version 2.0 (på engelska):&lt;/p&gt;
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
        <translation>Jag godkänner licensvillkoren</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Läs följande licensavtal noga</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Licensavtal för slutanvändare av USB-minnen&lt;/h3&gt;
&lt;p&gt;Detta avtal gäller mellan dig och tillverkaren av ditt USB-minne (enhetstillverkaren) och omfattar programvaran och enheterna som enhetstillverkaren levererar. Genom att markera rutan nedan godkänner du avtalet.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Användning.&lt;/b&gt; Du får använda programvaran som levereras på enhetstillverkarens USB-minnen med dessa minnen, på datorer som du äger eller förfogar över.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Ingen garanti.&lt;/b&gt; Programvaran tillhandahålls i befintligt skick, i den mån lagen tillåter; enhetstillverkarens garanti för själva enheten påverkas inte.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Integritet.&lt;/b&gt; Hur enhetstillverkaren hanterar personuppgifter framgår av dess integritetspolicy.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Jag har läst och godkänner licensavtalet och &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;integritetspolicyn&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell för USB-minnen&lt;/h3&gt;
&lt;p&gt;VYN Security BV ger användarna av enhetstillverkarens USB-minnen licens att använda VYN Keepwell som levereras på dessa minnen, enligt enhetstillverkarens avtal ovan. Ditt lösenord och dina nycklar lämnar aldrig din dator eller ditt minne.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Dataskydd</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 sätt att skydda dina filer</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dra och släpp filer i huvudfönstret</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopiera och klistra in filer i huvudfönstret</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicka på &quot;Lägg till filer&quot; för att bläddra och lägga till filer</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Använd säkerhetskopiering för att skydda dina data mot förlust</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
