<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
</context>
</TS>
