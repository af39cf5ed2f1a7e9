<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Adicionar parceiro de sincronização</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Cópia de segurança dos dados</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduza a sua palavra-passe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Apoio online...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para a pasta...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Os meus cofres</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova unidade flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Abrir no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar dados dos cofres</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar ficheiro(s) em</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado da sincronização</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data de criação</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 já está em execução.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>Não foi possível guardar o cofre &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
