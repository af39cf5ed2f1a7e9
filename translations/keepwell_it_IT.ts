<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
