<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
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
</context>
</TS>
