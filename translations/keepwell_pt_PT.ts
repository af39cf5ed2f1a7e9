<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Todos os direitos reservados.&lt;/p&gt;</translation>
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
        <translation>Adicionar um cofre</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Não foi possível guardar primeiro o cofre; a cópia de segurança contém o que estava no disco.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>Não foi possível selar a chave do cofre na cópia de segurança.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Não é possível ler a pasta %1 da cópia de segurança: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>A cópia de segurança contém uma ligação, %1, que um restauro nunca segue.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>A cópia de segurança contém %1, que não é um ficheiro nem uma pasta.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>Não é possível ler a pasta da cópia de segurança %1: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>Não é possível ler o espaço livre de %1: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Restaurar esta cópia de segurança precisa de %1, mas só há %2 livres na unidade do cofre.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>Os dados guardados de %1 estão em falta.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>Os dados guardados de %1 não são um ficheiro.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>Os dados guardados de %1 são demasiado curtos para conter o seu cabeçalho.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>Os dados guardados de %1 são mais curtos do que o seu registo.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>Os dados guardados de %1 têm um cabeçalho danificado.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>Não é possível ler o índice da pasta %1.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>os seus dados guardados são uma ligação</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>os seus dados guardados são uma pasta</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>os seus dados guardados não são nem um ficheiro nem uma pasta</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>Não foi possível copiar %1: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 do cofre</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>um índice de pasta que nenhuma pasta do cofre nomeia</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>dados guardados que nenhum ficheiro do cofre nomeia</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>o índice de pasta de %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>uma versão anterior de %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>As alterações do cofre não pararam para o fim da sua cópia de segurança. Tente novamente quando estiver menos ocupado.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>As últimas alterações do cofre não puderam ser escritas no seu diário, por isso a cópia de segurança não as pôde incluir. Liberte espaço na unidade do cofre e tente novamente.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última cópia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>A cópia de segurança foi concluída com êxito.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>A cópia de segurança de %1 está incompleta.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>A cópia de segurança de %1 falhou: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>O cofre já não existe.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a sua palavra-passe atual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduza a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Uma boa dica lembra-lhe a palavra-passe sem a revelar a mais ninguém. Escreva algo que só o utilizador consiga associar à palavra-passe.

Por exemplo, para a palavra-passe &quot;Rover#2009&quot; a dica poderia ser &quot;o meu primeiro cão e o ano em que chegou&quot;.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a perguntar.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>%1 é uma ligação ou tem um segundo nome, por isso pode levar a outro ficheiro.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 não é um ficheiro normal (está ali um FIFO, um dispositivo ou uma pasta).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertence a outra conta.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>Não foi possível criar a pasta %1 (%2). Verifique se pode escrever na sua pasta pessoal e, depois, bloqueie e inicie sessão novamente.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 é uma ligação, não uma pasta sua.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertence a outra conta.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 não é uma pasta sua.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Mova-o ou remova-o e, depois, bloqueie e inicie sessão novamente: os cofres passam então a ser mostrados aí.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>As credenciais só são enviadas por https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>A ligação ao servidor remoto excedeu o tempo limite</translation>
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
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Não existe nenhuma aplicação predefinida para abrir o documento [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre. Pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Não foi possível copiar ou mover estes itens: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>Não é possível copiar ou cortar %1: o caminho contém o carácter &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém caracteres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 já contém um ficheiro chamado &apos;%2&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Pode dever-se a uma restrição do sistema de ficheiros da pen USB ou a unidade está cheia.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro &apos;%1&apos;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair o(s) ficheiro(s):</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 não consegue extrair alguns dos itens selecionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 não consegue criar uma pasta no caminho indicado.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>A pasta %1 não pode ser copiada nem movida para dentro de si própria.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduza um nome para a nova pasta:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduza um novo nome:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Pretende mesmo eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém caracteres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com esse nome. Indique outro nome e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Pretende mesmo remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com esse nome. Tente novamente.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registo</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Aguarde 1 minuto antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Falha ao ler o ficheiro dos cofres (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da sua pen USB não foi encontrado. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Como utilizar</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Dica da palavra-passe</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre. Pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregá-lo. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opções</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>As opções aplicam-se já, mas não foi possível guardá-las no ficheiro de definições; perdem-se quando o programa terminar.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida não é válida. Tente novamente.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Não foi possível alterar a palavra-passe.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>A palavra-passe foi alterada, mas não foi possível atualizar os ficheiros de chave destes cofres: %1. Se forem adicionados novamente, continuam a abrir com a palavra-passe antiga.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>A sua palavra-passe foi alterada.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 expirou. Recomenda-se que altere a palavra-passe com frequência para garantir o máximo de segurança. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Aguarde até que o índice de pesquisa esteja concluído...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Não foi possível guardar a lista de cofres.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, proteção do cofre: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 livres no disco de %2 (%3% utilizado)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriedades da pasta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriedades do cofre</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecione uma localização para o novo cofre:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>A pasta selecionada já contém um cofre. Use Adicionar cofre existente para o abrir.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com esse nome. Indique outro nome e tente novamente.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Não é possível escrever a estrutura do cofre em &quot;%1&quot;. Confirme que pode escrever nesta pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta do(s) cofre(s) existente(s):</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>A pasta selecionada não contém um cofre.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Já existe um cofre com esse nome. Indique outro nome e tente novamente.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Já existe um cofre com o mesmo nome.
Introduza um novo nome</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Pretende mesmo remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Criar um novo cofre</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Adicionar um cofre existente</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Os seus cofres não podem ser mostrados como pastas em &quot;Os meus cofres&quot;; continuam a abrir nesta janela.

O motivo: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cofre danificado!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Foi detetado um dano no cofre. Pretende tentar repará-lo agora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar agora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar mais tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Remover ficheiros órfãos</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 não pode continuar porque a unidade USB em uso foi removida. Clique em OK para sair do %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuração de atualizações</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>O endereço do pacote não é um endereço https.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>O endereço do pacote não indica um ficheiro válido.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>A transferência falhou: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>O ficheiro do pacote perdeu-se.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>O servidor redirecionou para um endereço que não é https: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>O servidor redirecionou demasiadas vezes.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Não foi possível verificar o pacote transferido.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>A instalação falhou.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Não foi possível atualizar a aplicação.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação vai agora aplicar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>O programa de atualização não conseguiu definir as permissões.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Não foi possível iniciar o programa de atualização.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>A transferência falhou</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>A obter a lista de ficheiros a sincronizar...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Escolha uma pasta com a qual sincronizar esta pasta:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para copiar porque o cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A criar cópia de segurança...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>A cópia de segurança foi concluída com êxito.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não existe nenhum ficheiro de cópia de segurança na localização das cópias</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Registo ativado, mas o ficheiro de registo não pode ser criado aqui:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>O programa será bloqueado assim que a cópia de segurança ou o restauro em curso terminar.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Esta cópia do VYN Keepwell foi compilada sem chave de atualização, por isso não pode verificar um pacote transferido. As atualizações e as cópias portáteis não estão disponíveis nela.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>O índice do cofre %1 está danificado e não pode ser lido, por isso o cofre não pode ser aberto. Pretende repará-lo agora? O índice danificado é guardado junto aos ficheiros do cofre.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>O ficheiro %1 não foi guardado: os seus dados guardados no cofre estão cortados ou danificados e não podem ser lidos por inteiro. Nada foi escrito para ele. Restaure o cofre a partir de uma cópia de segurança para recuperar o ficheiro inteiro.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Não foi possível ler a lista de cofres: está danificada. Foi posta de parte como %1 e uma lista vazia tomou o seu lugar. Os seus cofres não foram tocados: adicione cada um novamente com Adicionar cofre existente.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>O ficheiro de chaves %1 deste cofre está danificado e não pode ser lido, por isso nenhuma palavra-passe abre aqui o cofre. Restaure o cofre a partir de uma cópia de segurança com Restaurar dados dos cofres ou, onde o cofre ainda estiver listado e abrir, execute Reparar cofre nas suas Propriedades: a reparação volta a escrever o ficheiro de chaves.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>O cofre não abre com esta palavra-passe. Se a palavra-passe estiver correta, o seu ficheiro de chaves %1 pode estar danificado: restaure o cofre a partir de uma cópia de segurança ou repare-o onde ainda estiver listado. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>A pasta %1 do cofre %2 está danificada: o seu índice não pode ser lido, por isso os seus ficheiros não são mostrados. Pretende tentar reparar o cofre agora?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>O ficheiro de versão do cofre %1 está danificado, por isso o cofre não pode ser aberto. Pretende repará-lo agora? A reparação volta a escrevê-lo a partir do índice do cofre; o ficheiro danificado é guardado junto dos ficheiros do cofre.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>O índice do cofre %1 não existe, por isso o cofre não pode ser aberto. Pretende repará-lo agora? A reparação reconstrói-o a partir dos ficheiros guardados do cofre.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>Não foi possível voltar a ler todas as alterações feitas ao cofre %1 depois de %2: o seu diário está danificado. As alterações anteriores à parte danificada foram mantidas; as posteriores perderam-se. Verifique os ficheiros que alterou desde então. O diário danificado é guardado junto dos ficheiros do cofre.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Indisponível enquanto o VYN Keepwell é executado a partir de uma pen USB.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Indisponível: esta cópia do VYN Keepwell foi compilada sem chave de atualização, por isso não pode colocar uma cópia verificada do programa numa pen USB.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Ligue uma pen USB para a preparar.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>A aguardar que a sincronização pare...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>O cofre em %1 não pode ser utilizado: o seu ficheiro %2 está danificado. A pasta fica como está. Restaure o cofre a partir de uma cópia de segurança com Restaurar dados dos cofres.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>A lista de cofres %1 está danificada: não pode ser lida e a sua palavra-passe não pode ser verificada com ela. Pode pô-la de lado e começar com uma lista vazia. A palavra-passe que escrever a seguir passa então a ser a sua palavra-passe de início de sessão, e volta a adicionar os seus cofres com Adicionar cofre existente, que verifica a palavra-passe de cada cofre.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Começar com uma lista vazia</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Escreva a palavra-passe mais uma vez. Passará a ser a sua palavra-passe de início de sessão:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>Não é possível ler a pasta %1 (permissão negada). Peça acesso ao respetivo proprietário ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>As duas palavras-passe não são iguais. Nada foi alterado.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertence a outra conta.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Outras contas podem alterar %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 é uma ligação ou não é um ficheiro ou uma pasta normal.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>As definições em %1 não são utilizadas: %2

Em vez disso, é utilizada a sua própria pasta de definições:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>o nome tem um caractere que não é permitido em todas as plataformas (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>o nome é mais longo do que o disco permite (255 bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>o índice da pasta está danificado e não pode ser lido; repare o cofre (Propriedades do cofre, «Reparar cofre»)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Estes itens selecionados não foram salvos em %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Escolher uma pasta...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Guardar as alterações em</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida antes de terminar. O cofre ficou como estava antes da restauração; restaure-o novamente se ainda quiser.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida. O cofre como estava antes da restauração está guardado em %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida e a cópia restaurada não está completa. O cofre foi reposto como estava antes da restauração.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida e a cópia restaurada não está completa. O cofre como estava antes da restauração está guardado em %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida depois de a cópia restaurada ter ocupado o lugar do cofre. A restauração foi concluída: o cofre contém os dados da cópia de segurança.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida depois de a cópia restaurada ter ocupado o lugar do cofre. A restauração foi concluída, mas não foi possível remover a pasta antiga do cofre %2: remova-a você mesmo depois de verificar o cofre.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>A pasta &quot;%1&quot; contém um cofre novo inacabado: a sua criação foi interrompida antes de a chave ser guardada, e não contém ficheiros. Criar novamente o cofre nela?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>A pasta &quot;%1&quot; contém um cofre novo inacabado: a sua criação foi interrompida antes de a chave ser guardada, por isso não pode ser aberto. Não contém ficheiros; use Novo cofre nesta pasta para o criar novamente.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>O nome é demasiado longo. Um nome pode ter no máximo 255 bytes; as letras que não são latinas simples ocupam de dois a quatro bytes cada.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>O cofre %1 está numa unidade só de leitura, pelo que nada nele pode ser alterado.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>O bloqueio interrompeu a cifragem de ficheiros em %1 antes de terminar: os ficheiros que ainda não estavam no cofre foram omitidos. Adicione-os novamente.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Só é possível cifrar ficheiros e pastas num cofre. Foram omitidos:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>O bloqueio interrompeu a gravação de ficheiros em %1 antes de terminar: os ficheiros ainda não gravados aí foram omitidos. Grave-os novamente.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>A eliminar...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Abrir a cópia mantida</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Substituir pela versão do cofre</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Outro programa guardou a pasta %1 e o seu índice não pode ser lido aqui: está danificado ou foi escrito com outra chave. Nada foi escrito por cima. As alterações feitas aqui nessa pasta ainda não estão guardadas; todas as outras alterações são guardadas como habitualmente.

A pasta é tentada de novo a cada gravação. Se continuar assim, guarde os ficheiros alterados dessa pasta fora do cofre (Guardar ficheiro(s) em) e repare o cofre (Propriedades do cofre, &quot;Reparar cofre&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 não pode ser sincronizada com o cofre: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Um restauro do cofre &quot;%1&quot; foi concluído, mas a remoção da pasta antiga do cofre foi interrompida. Essa remoção está agora concluída; o cofre contém os dados da cópia de segurança.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>A lista de cofres %1 não existe, pelo que a sua palavra-passe não pode ser verificada com ela. Pode começar com uma lista vazia. A palavra-passe que escrever a seguir passa então a ser a sua palavra-passe de início de sessão, e volta a adicionar os seus cofres com Adicionar cofre existente, que verifica a palavra-passe de cada cofre.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Foi criada uma lista de cofres vazia em %1, com a palavra-passe que escreveu. Os seus cofres não foram alterados: volte a adicionar cada um com Adicionar cofre existente.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Não foi possível ler estes cofres, pelo que não foram abertos:

%1

Verifique se cada pasta existe e se a pode abrir e, depois, bloqueie e inicie sessão novamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; em %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>A nova lista de cofres foi guardada, mas o disco não o pôde confirmar.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>Não foi possível guardar a data desta alteração nas definições: quando o programa for iniciado novamente, o lembrete para alterar a palavra-passe conta a partir da sua alteração anterior.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>não foi possível lê-lo: %1 Guarde-o novamente mais tarde.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>A eliminação foi cancelada após %1 de %2 itens. Os restantes ficaram como estavam.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Estes nomes não são UTF-8 válido, como tem de ser qualquer nome num cofre, e foram deixados de fora; mude-lhes o nome e adicione-os de novo:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Um restauro do cofre &quot;%1&quot; na sua pasta foi interrompido enquanto movia os ficheiros do cofre. Os ficheiros do cofre de antes do restauro estão guardados em %2: verifique o cofre e mova de volta a partir daí o que lhe faltar.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>A lista de cofres foi guardada, mas o disco não o pôde confirmar.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Outro programa alterou os mesmos itens do cofre %1 que este programa. Nada se perdeu:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>A restauração de um cofre foi interrompida, mas a nota do programa sobre ela não pôde ser lida (guardada como %1). Se faltar um cofre que restaurou, restaure-o novamente.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>A restauração do cofre &quot;%1&quot; em %2 foi concluída, mas o programa foi interrompido antes de poder registá-lo. O cofre contém os dados da cópia de segurança.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>A restauração do cofre &quot;%1&quot; em %2 foi interrompida antes de terminar. Nada dela foi guardado; restaure-o novamente se ainda quiser.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Algumas das alterações não puderam ser colocadas em %1; ficam onde estão:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>As alterações feitas neste cofre desde a última vez que foi guardado não estão na sua unidade e podem perder-se se sair agora.

Para as manter, escolha Retroceder, liberte espaço nessa unidade ou verifique se está ligada e se é possível escrever nela e, em seguida, escolha Sair novamente.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>As alterações feitas neste cofre desde a última vez que foi guardado não estão na sua unidade e podem perder-se.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>O cofre &quot;%1&quot; não pode ser guardado: não é possível escrever %2.

Verifique se a unidade está ligada e se é possível escrever nela. O cofre é guardado assim que for possível; até lá, as suas últimas alterações só são mantidas enquanto o programa estiver em execução.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Não foi possível escrever %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>A restauração do cofre &quot;%1&quot; foi interrompida antes de terminar. O que deixou em %2 não foi removido, porque não foi possível garantir que a pasta ainda é a sua; o cofre não está na sua lista. Verifique essa pasta, remova-a se não contiver nada seu e restaure o cofre novamente se ainda quiser.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Não é possível adicionar o ficheiro %1: a unidade %2 que contém o cofre está cheia, ou ficaria com menos espaço do que o cofre precisa para guardar as suas alterações.

Liberte espaço nessa unidade, por exemplo eliminando ficheiros de que já não precisa, e adicione o ficheiro novamente.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 estava a ser escrito através da pasta em My Vaults quando o cofre foi bloqueado: verifique se está completo.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>A pasta de definições contém uma nota de um restauro que não tem a verificação deste programa, pelo que pode não ter sido escrita por este programa (guardada como %1). Nada do que nomeia foi movido ou removido. Se faltar um cofre que restaurou, restaure-o novamente.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>A passagem de arquivo do cofre %1 foi ignorada: o cofre está a ser alterado por outra cópia do programa.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>A nova palavra-passe é igual à atual, por isso a sua palavra-passe não foi alterada. Introduza uma nova palavra-passe diferente.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>A sincronização do cofre %1 foi ignorada: o cofre está a ser alterado por outra cópia do programa.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>O cofre %1 é sincronizado com a pasta %2 neste computador, uma ligação criada antes de esta versão guardar as pastas que escolhe. Os seus ficheiros são copiados para lá sem encriptação. %3

Pretende sincronizar o cofre com %2?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>O pacote é maior do que os %1 MiB que uma atualização pode ter, por isso não foi transferido.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>A pasta &quot;%1&quot; está dentro da pasta do cofre %2, por isso não é possível criar aí um cofre. Escolha uma pasta fora dela.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Outra cópia do programa está a alterar o cofre %1: está aberto aqui só de leitura até essa cópia o fechar.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>O cofre %1 pode voltar a ser alterado aqui: a outra cópia do programa fechou-o.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>A unidade do cofre %1 não aceita bloqueios, por isso este programa não consegue impedir que outros programas alterem o cofre ao mesmo tempo. Se algum o fizer, as suas alterações podem ficar guardadas ao lado como cópias em conflito.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>O cofre %1 está aberto só de leitura: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, o seu cabeçalho não pode ser lido)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>O cofre %1 contém dados armazenados que nenhum índice nomeia, %2 no total: o que uma gravação que não pôde ser escrita, ou um programa que terminou antes de gravar, deixou na unidade.

%3

Retomá-los no cofre com os nomes com que foram armazenados, ou removê-los para recuperar o seu espaço na unidade? Com Mais tarde ficam como estão e a pergunta volta a ser feita no próximo início de sessão.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>Foram removidos %1 dos %2 ficheiros armazenados; os outros voltaram a ser nomeados pelo cofre ou foram alterados entretanto, e foram mantidos.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Outra cópia do programa está a alterar o cofre %1. Está aberto aqui só de leitura até essa cópia o fechar.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Outra cópia do programa (em %1, desde %2) está a alterar o cofre %3. Está aberto aqui só de leitura até essa cópia o fechar.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>O cofre &quot;%1&quot; está aberto com as alterações que não conseguiu guardar, mas a sua pasta %2 não pode ser lida: %3

Verifique se a pasta existe e se a pode abrir: as alterações são guardadas assim que for possível escrever nela. Até lá, não saia do programa.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>Não é possível abrir o cofre &quot;%1&quot;: um dos seus ficheiros de bloqueio não é deste programa. %2

Remova-o da pasta do cofre %3 e depois bloqueie e inicie sessão novamente.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 não pode iniciar: o seu ficheiro de bloqueio não é o seu. %2

Remova-o e inicie %1 novamente.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>A lista de cofres %1 foi substituída por outro ficheiro enquanto a janela estava bloqueada, e esse ficheiro não pôde ser posto de parte, por isso a lista não foi escrita de novo. Os seus cofres estão abertos como antes; liberte espaço ou verifique a pasta e, depois, bloqueie e inicie sessão novamente.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>A lista de cofres %1 desapareceu enquanto a janela estava bloqueada.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>A lista de cofres %1 foi substituída por outro ficheiro enquanto a janela estava bloqueada; esse ficheiro foi posto de parte como %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Não foi possível escrevê-la de novo a partir da lista que este programa mantém. Os seus cofres estão abertos como antes; não saia do programa até a lista estar guardada (bloqueie e inicie sessão novamente).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Foi escrita de novo a partir da lista que este programa mantém, com todos os cofres que tinha antes do bloqueio.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>O ficheiro de bloqueio do cofre %1, ou a sua pasta, foi removido ou substituído enquanto este programa alterava o cofre. Nada mais é escrito nele aqui até este programa voltar a ter o seu bloqueio; o que guardou antes é mantido. Se outra cópia do programa tiver agora o cofre aberto, feche o cofre numa delas.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>A pasta de definições contém uma nota de um restauro que este programa já resolveu, pelo que alguém a voltou a colocar (guardada como %1). Nada do que ela indica foi movido ou removido.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Ao lado do cofre &quot;%1&quot; ou dentro dele existe uma pasta com o nome das pastas para onde um restauro copia, mas nenhum restauro deste programa a registou:

%2

Foi deixada como está. Verifique-a pessoalmente e remova-a quando souber que não contém nada de que precise.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>O cofre &quot;%1&quot; não pode ser guardado porque a unidade que o contém está cheia.

Liberte espaço nessa unidade fora do cofre (o cofre está em %2), por exemplo eliminando ou movendo outros ficheiros de que já não precisa: os ficheiros eliminados no cofre só devolvem o seu espaço depois de o cofre ser guardado. O cofre é guardado assim que houver espaço; até lá, as suas últimas alterações só são mantidas enquanto o programa estiver em execução.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>As alterações feitas neste cofre desde a última vez que foi guardado não estão na sua unidade e podem perder-se se a atualização for instalada agora.

Para as manter, escolha Retroceder: a atualização não é instalada. Liberte espaço nessa unidade ou verifique se está ligada e se é possível escrever nela e, em seguida, instale a atualização novamente.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>A unidade do cofre &quot;%1&quot; foi removida enquanto o cofre estava aberto. Nada mais é escrito no cofre, e as alterações ainda não guardadas são mantidas neste programa: volte a ligar a unidade e elas serão guardadas nela. Até lá, não saia do programa.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>A palavra-passe foi alterada. Os ficheiros de chaves destes cofres ficam por agora como estão, pois outra cópia do programa escreve-os: %1. Cada um segue a nova palavra-passe logo que este programa volte a escrever o cofre.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>As notas do programa sobre restauros anteriores não puderam ser escritas com a nova palavra-passe. Até um restauro voltar a ser concluído, um restauro interrompido não é terminado no próximo arranque: a sua nota é posta de parte e indicada a si, e nada do que ela nomeia é movido ou removido.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Este programa volta a escrever o cofre %1, mas o seu ficheiro de chaves %2 não pôde ser passado para a sua palavra-passe atual: continua a abrir com a anterior. Será tentado de novo no seu próximo início de sessão.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Ao lado do cofre &quot;%1&quot; ou dentro dele há uma pasta com o nome que um restauro dá à pasta que põe de parte, mas nenhum restauro deste programa a anotou:

%2

Foi deixada como está e nada dela foi levado para o cofre. Verifique-a e remova-a quando souber que não contém nada de que precise.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>A pasta %2 do cofre &quot;%1&quot; foi substituída pela pasta de outro cofre enquanto o cofre estava aberto. Nada de &quot;%1&quot; é escrito lá, e as suas alterações ainda não guardadas são mantidas neste programa: volte a colocar a pasta do próprio cofre em %2 e elas serão guardadas nela. Até lá, não saia do programa.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>A pasta %2 do cofre &quot;%1&quot; foi substituída por outra cópia do cofre enquanto o cofre estava aberto. Nada é escrito nessa cópia, e as alterações ainda não guardadas são mantidas neste programa: volte a colocar em %2 a pasta a partir da qual o cofre foi aberto e elas serão guardadas nela. Até lá, não saia do programa.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Outro programa alterou os mesmos itens do cofre %1 que este programa e escreve agora o cofre. As versões feitas aqui só são mantidas neste programa até ele voltar a escrever o cofre, por isso não saia do programa antes disso:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>Os dados guardados destes ficheiros do cofre %1 não contêm o que os seus registos indicam: foram alterados ou cortados fora deste programa. Cada ficheiro é lido até onde chegam os seus dados guardados, e o seu registo é mantido. Restaure estes ficheiros a partir de uma cópia de segurança:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>O cofre %1 pode voltar a ser alterado aqui: a sua pasta e o seu ficheiro de bloqueio estão de novo no lugar, e este programa detém novamente o bloqueio.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>O cofre %1 pode voltar a ser alterado aqui: este programa detém agora o seu bloqueio.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Até este programa voltar a escrever o cofre, as alterações feitas aqui só são mantidas enquanto ele estiver em execução.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Outra cópia do programa assumiu o cofre %1 enquanto este programa estava parado ou tinha perdido o seu bloqueio, e altera-o agora. As alterações feitas aqui que ainda não foram guardadas são mantidas neste programa enquanto estiver em execução, e guardadas assim que voltar a escrever o cofre (quando a outra cópia o fechar). Até lá, o cofre está aberto aqui só de leitura.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>O cofre %1 está a ser usado a partir de dois locais cujos bloqueios não se alcançam: outra cópia do programa (em %2, desde %3) também o detém. Está aberto aqui só de leitura, e lá também. Isto é verificado de novo a cada poucos segundos: assim que só um dos dois o detiver, esse volta a escrevê-lo. Para isso, feche-o num dos dois locais (termine a sessão lá).</translation>
    </message>
</context>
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
    <message>
        <source>Copying  file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>A mover itens...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>A copiar item...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>A mover item...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Não é possível mover &apos;%1&apos; para &apos;%2&apos;!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar a referência</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Os meus ficheiros protegidos</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use caracteres ingleses</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome do item atual inválido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome de classe inválido no arquivo.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicione aqui um cofre</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicione aqui um ficheiro ou crie uma pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Não foi possível mover &apos;%1&apos; para &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>Não foi possível copiar &apos;%1&apos; para &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>A pasta %1 está danificada: o seu índice não pode ser lido. Nada pode ser colocado nela até o cofre ser reparado (Propriedades do cofre, «Reparar cofre»).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>O cofre %1 foi eliminado, mas as respetivas pastas danificadas não puderam ser lidas: %2. Os ficheiros guardados para elas foram deixados em %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Esta pasta está danificada: o seu índice não pode ser lido. Repare o cofre para recuperar os seus ficheiros.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; em %2 foi alterado por outro programa e aqui: a versão do outro programa fica como &quot;%1&quot; e a feita aqui como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>&quot;%1&quot; em %2, removido aqui, foi alterado por outro programa: a sua versão é mantida.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>A pasta &quot;%1&quot; em %2 foi renomeada por outro programa para &quot;%3&quot;: esse nome é mantido e o nome dado aqui, &quot;%1&quot;, não. Nada no seu interior se perde.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Outro programa também guardou um item chamado &quot;%1&quot; em %2: esse mantém o nome e o feito aqui fica como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>O sistema indicou este motivo: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 não é o ficheiro de bloqueio do programa (%2), por isso nada deste cofre é escrito aqui.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>uma ligação ou não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>tem outros nomes</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro utilizador</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Indica o programa em %1, desde %2, como seu detentor. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Só as contas do grupo da pasta do cofre podem partilhar o cofre: quando nenhuma cópia do programa tiver o cofre aberto, a conta a que o ficheiro pertence pode removê-lo, e o próximo carregamento cria-o de novo para o grupo.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 não pode ser usado aqui (%2), pelo que nada deste cofre é escrito aqui.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Isto é verificado de novo a cada poucos segundos: assim que for movido ou removido, o programa cria ali o seu ficheiro de bloqueio e volta a escrever o cofre.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente orienta-o na configuração de uma nova pen USB autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB na lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O Keepwell está a transferir e copiar dados para tornar a sua pen USB portátil. Este processo pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir ficheiros de instalação</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a pen USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Pode agora fechar o assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Esta pen USB já está configurada. Escolha outra unidade.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Não foi possível escrever estes ficheiros na pen USB:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Não foi possível guardar a lista de cofres.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = sem tempo limite</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmar a eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES de 128 bits</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES de 256 bits</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES de 512 bits</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES de 1024 bits</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Localização das cópias</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados da aplicação</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os meus documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias a manter:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Localização de montagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Pasta de favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidade</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opção permite alterar a palavra-passe de um cofre individual.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Permitir palavras-passe por cofre</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se selecionado, a aplicação inicia sempre que iniciar sessão</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar ao iniciar sessão</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botão apaga a palavra-passe memorizada que é sugerida no ecrã de início de sessão</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>apagar a palavra-passe memorizada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Neste sistema os cofres não são montados com uma letra de unidade: com esta opção só abrem nesta janela. Aplica-se a partir do próximo início de sessão.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>A nova localização de montagem aplica-se a partir do próximo início de sessão.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Cópia de segurança dos dados</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Adicionar um cofre</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bem-vindo ao assistente de restauro.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este assistente orienta-o no restauro dos dados a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir da cópia de segurança e clique em &quot;Seguinte&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione a cópia de segurança a restaurar e clique em &quot;Seguinte&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia selecionada não está disponível. &lt;/p&gt;&lt;p&gt;A cópia contém uma cópia da chave, protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe em uso quando a cópia foi feita e clique em &quot;Seguinte&quot;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Palavra-passe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduziu uma palavra-passe incorreta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volte atrás e tente novamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em &quot;Restaurar&quot; substitui todos os dados do cofre selecionado pelos da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em &quot;Anterior&quot; se precisar de alterar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A restaurar os dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Não existem outros ficheiros de cópia de segurança.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pode agora fechar o assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>O nome de cofre &quot;%1&quot; guardado nesta cópia não pode ser usado como nome de pasta.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Escolha a pasta onde pretende guardar o cofre.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>Não foi possível copiar a cópia de segurança por completo. Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>Não foi possível copiar a cópia de segurança por completo. O cofre %1 ficou como estava.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Não foi possível guardar o cofre %1.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>Não foi possível restaurar o cofre %1 a partir desta cópia. Ficou como estava.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. O programa não pode continuar.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Não foi possível restaurar o cofre a partir desta cópia.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Há %n dia</numerusform>
            <numerusform>Há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Esta cópia de segurança está danificada e não pode ser restaurada.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Esta cópia de segurança não pode ser restaurada.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>O cofre %1 ficou como estava.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>Não foi possível substituir a pasta do cofre %1: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Durante o restauro da cópia de segurança, %1 foi substituído por algo que este programa não criou. O restauro parou e não mexeu em mais nada.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>O cofre %1 foi restaurado, mas entretanto %2 foi substituído por algo que este programa não criou. Foi deixado como está.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>A restauração não começou: o programa não a pôde registar na sua pasta de definições %1 (%2). Nada foi restaurado.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>O cofre %1 não foi aberto de novo: a sua pasta já não é aquela a partir da qual foi carregado.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecione abaixo um ficheiro a restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisão %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>a revisão já não existe.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>a revisão é mais curta do que um cabeçalho de ficheiro.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>a revisão é mais curta do que quando foi listada.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>a revisão mudou desde que foi listada.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>Não foi possível restaurar a versão anterior %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>Não foi possível restaurar a versão anterior %1: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>a revisão é uma ligação, não um ficheiro.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>a revisão não é um ficheiro normal.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>A versão anterior %1 foi reposta, mas ainda não está guardada em segurança no disco: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>não foi possível sincronizar a sua pasta, por isso uma falha ainda pode anulá-lo.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>não foi possível guardar o cofre.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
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
        <translation>Keepwell - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1.
Está a utilizar o %1 %2. De momento não há atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Não foi possível contactar o servidor de atualizações. Verifique a sua ligação à Internet e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Esta cópia do VYN Keepwell foi compilada sem chave de atualização, por isso não pode procurar atualizações nem instalá-las.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Sincronizar os ficheiros agora.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>A informação de versões está atualizada.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Há %n ficheiro por sincronizar.</numerusform>
            <numerusform>Há %n ficheiros por sincronizar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>O controlo de versões tem de atualizar a informação de %n ficheiro.</numerusform>
            <numerusform>O controlo de versões tem de atualizar a informação de %n ficheiros.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro para leitura: %1
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro para escrita: %1
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Não é possível escrever o ficheiro %1
Erro: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>O ficheiro [%1] está bloqueado.
Feche a aplicação que o está a bloquear e tente novamente.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>O ficheiro %1 foi alterado no seu cofre desde que o abriu, por isso a sua edição não substituiu essa versão: é mantida ao lado como %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>O ficheiro %1 foi alterado no seu cofre desde que o abriu, e não foi possível manter a sua edição ao lado (%2). A sua edição fica nesta cópia.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>O ficheiro %1 já não está num cofre aberto; a alteração não foi guardada.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>Não foi possível guardar o cofre %1 (erro %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>As alterações que uma execução anterior deixou em ficheiros abertos foram novamente gravadas nos respetivos cofres:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>As últimas alterações de %1 não puderam ser guardadas no cofre. A cópia é mantida em %2, legível apenas por si, e será escrita de volta no seu próximo início de sessão; também a pode abrir a partir daí.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>O ficheiro %1 foi alterado noutro lado desde que foi aberto (substituído ou removido, talvez por outro programa no mesmo cofre), por isso a sua alteração não foi guardada nele. A sua edição fica nesta cópia; ao bloquear é mantida em %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>A alteração de %1 não pôde ser guardada no seu cofre (%2). A cópia é mantida; será escrita de volta na próxima alteração ou no seu próximo início de sessão.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (o seu cofre não está aberto)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (o índice da sua pasta não pode ser lido)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (o cofre não pôde ser guardado, erro %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Uma execução anterior deixou ficheiros abertos em %1 que não puderam ser verificados quanto a alterações que ainda não estão nos seus cofres, pois não foi possível criar ao lado uma pasta para os guardar. Nenhum foi apagado: ficam lá, legíveis apenas por si. Abra a partir daí os que ainda precisar.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>A pasta de %1 está ocupada no seu cofre, por isso a sua alteração aguarda: será gravada assim que a pasta ficar livre.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>As alterações que uma execução anterior deixou em ficheiros abertos ainda não puderam ser escritas de volta nos seus cofres:
%1
Estão guardadas aqui, legíveis apenas por si:
%2
Abra-as a partir daí, ou liberte a unidade (ou abra o cofre) e inicie sessão de novo: serão escritas de volta no próximo início de sessão.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Uma execução anterior deixou ficheiros abertos em %1 que não puderam ser verificados quanto a alterações que ainda não estão nos seus cofres, pois não foi possível criar ao lado uma pasta para os guardar. Nenhum foi apagado: cada um fica onde está, legível apenas por si:
%2
Abra a partir daí os que ainda precisar.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Estes ficheiros foram alterados ou removidos noutro lado desde que uma execução anterior os abriu, por isso as alterações deixadas por essa execução não foram escritas de volta:
%1
As alterações estão guardadas aqui:
%2
Escolha uma pasta para as guardar, ou deixe-as aí até ao seu próximo início de sessão.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>O cofre de %1 está a ser alterado por outra cópia do programa, por isso a sua alteração ainda não foi guardada nele. A sua edição fica nesta cópia e é escrita de volta assim que essa cópia fechar o cofre.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Estes ficheiros foram alterados nos seus cofres desde que uma execução anterior os abriu, por isso as alterações que essa execução deixou não os substituíram. Cada uma é mantida ao lado do seu ficheiro, com o nome aqui indicado:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>A atualizar a informação da pasta</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Uma dica ajuda-o a lembrar-se da palavra-passe. Deve ser clara o suficiente para o lembrar, mas vaga o suficiente para que mais ninguém a adivinhe.&lt;/p&gt;&lt;p&gt;Exemplo: para a palavra-passe &lt;i&gt;Rex2011!dog&lt;/i&gt; a dica poderia ser &lt;i&gt;cachorro&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tempo restante estimado:    0,00 minutos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo restante estimado:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Instalação</translation>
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
        <translation>&lt;h3&gt;Contrato de licença de utilizador final do VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Este contrato é celebrado entre o utilizador e a VYN Security BV, fabricante do VYN Keepwell (o software). Ao instalar ou utilizar o software, aceita-o. Se não o aceitar, não instale nem utilize o software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licença.&lt;/b&gt; Pode instalar e utilizar o software nos computadores e pens USB que possui ou controla, para os seus próprios ficheiros.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. A sua palavra-passe.&lt;/b&gt; O software mantém os seus ficheiros encriptados com uma chave criada a partir da sua palavra-passe. A palavra-passe não é guardada em lado nenhum e não pode ser recuperada: se a perder, os ficheiros dos seus cofres não poderão ser abertos, nem por si nem pelo fabricante.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrições.&lt;/b&gt; Não pode vender, alugar nem emprestar o software, nem remover os seus avisos.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Cópias de segurança.&lt;/b&gt; Faça cópias de segurança dos ficheiros que lhe importam. Os suportes de armazenamento avariam e as pens USB perdem-se.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sem garantia.&lt;/b&gt; O software é fornecido tal como está, sem qualquer garantia. Na medida permitida por lei, o fabricante não é responsável por perdas de dados ou outros danos resultantes da sua utilização.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Atualizações.&lt;/b&gt; O software pode verificar se existe uma versão mais recente. Não envia ficheiros nem palavras-passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar neste computador</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nome do anfitrião:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar nesta pen USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB na lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>A copiar o VYN Keepwell para a pen USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Passo seguinte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Já existe um cofre no seu computador. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na pen USB. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Não foi encontrado nenhum ficheiro de índice para este cofre. Execute a reparação!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>O cofre em %1 não pode ser utilizado: não é possível ler o ficheiro de versão.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>O cofre em %1 não pode ser utilizado: o nome não é válido.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Não é possível escrever a estrutura do cofre em &quot;%1&quot;. Confirme que pode escrever nesta pasta e tente novamente.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Não foi possível guardar a lista de cofres. Verifique a pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>A palavra-passe deve ter pelo menos seis caracteres. Verifique se a introduziu corretamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>As palavras-passe não coincidem. Verifique se ambas foram introduzidas corretamente.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Não foi possível escrever estes ficheiros na pen USB:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>Não foi possível copiar o VYN Keepwell para a unidade flash.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>O pacote transferido não contém nenhum programa para a unidade flash.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Não há nenhuma pen USB ligada: ligue uma para instalar nela.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Esta cópia do VYN Keepwell foi compilada sem chave de atualização: o próprio programa não pode ser copiado para a pen USB, apenas o seu cofre e as definições.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>O cofre em %1 não pode ser utilizado: o seu ficheiro %2 está danificado. O cofre fica como está. Quando a configuração terminar, restaure-o a partir de uma cópia de segurança com Restaurar dados dos cofres.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>O seu cofre e as suas definições estão na unidade flash. Prima Seguinte para concluir a configuração sem o programa, ou Anterior para tentar a cópia novamente.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Não foi possível ler o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>A sincronização falhou: o parceiro não existe</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 ignorado: a pasta está vazia, mas tinha ficheiros na última sincronização</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 ignorado: falta a pasta do cofre</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 deixado intacto: uma ligação que aponta para fora da pasta, para lado nenhum ou para uma pasta acima</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>Não foi possível ler a pasta %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>A sincronização falhou: o cofre %1 não está carregado</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>A sincronização falhou: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Não foi possível ler a lista de parceiros de sincronização</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Não há parceiros de sincronização definidos.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 ignorado: não é possível ler a pasta do cofre</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 ignorado: o nome não pode ser usado no disco</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>Não foi possível copiar %1: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>Foram removidas %1 cópias incompletas que uma sincronização anterior deixou em %2</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 ignorado: foi alterado enquanto era copiado; a próxima sincronização copia-o</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 ignorado: é uma ligação, não uma pasta, por isso nada do cofre foi escrito aí. Remova este parceiro de sincronização nas propriedades do cofre e escolha a própria pasta.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>utilizador número %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 ignorado: esta pasta pertence a %2, não a si, por isso nada do cofre foi escrito aí. Remova este parceiro de sincronização nas propriedades do cofre e escolha uma pasta sua.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 deixado intacto: o cofre não pode guardar este nome (contém um de \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>é a pasta do cofre %1, está dentro dela ou contém-na</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>é a pasta de definições do programa</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 ignorado: %2, por isso nada do cofre foi escrito aí. Remova este parceiro de sincronização nas propriedades do cofre e escolha outra pasta.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 ignorado: esta pasta não foi confirmada para sincronização neste computador, por isso nada do cofre foi escrito aí. Confirme-a quando a próxima sincronização perguntar.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 ignorado: a pasta escolhida para este parceiro de sincronização neste computador é %2, não esta, por isso nada do cofre foi escrito aí. Alguém que pode escrever na pasta do cofre pode ter alterado a sua lista de parceiros: remova este parceiro de sincronização nas propriedades do cofre e adicione novamente a pasta pretendida.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Estado de sincronização não escrito: não foi possível guardar o cofre: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Não foi possível escrever o ficheiro de estado da sincronização: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 copiado de volta: foi eliminado no disco, mas alterado no cofre desde a última sincronização</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 copiado de volta: a sua pasta foi eliminada no disco, mas foi adicionado ou alterado no cofre desde a última sincronização</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 copiado de volta: foi eliminado no cofre, mas alterado no disco desde a última sincronização</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 copiado de volta: a sua pasta foi eliminada no cofre, mas foi adicionado ou alterado no disco desde a última sincronização</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 foi alterado em ambos os lados: contém a versão do cofre, e a versão do disco é guardada como %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 foi alterado em ambos os lados: contém a versão do disco, e a versão do cofre é guardada como %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Deixado como está %1: não é um ficheiro nem uma pasta, que é tudo o que um cofre guarda</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>o seu caminho não começa na pasta raiz (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>é a pasta %1, onde os cofres são mostrados como pastas, está dentro dela ou contém-na</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>É uma pasta sua.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Está numa unidade que não guarda proprietários: quem tiver a unidade pode lê-la.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Nenhuma outra conta neste computador a pode ler.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Além de si, os membros do grupo %1 podem lê-la.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Além de si, os membros do grupo %1 podem lê-la: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 ignorado: todas as contas neste computador podem ler esta pasta e ela não foi confirmada para sincronização neste computador, por isso nada do cofre foi escrito aí. Se pretende os ficheiros do cofre aí sem encriptação, remova este destino de sincronização nas propriedades do cofre e adicione a pasta novamente.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Não sincronizado %1: estes nomes diferem apenas em maiúsculas e minúsculas, que o cofre não consegue distinguir. Mude o nome de todos menos um.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>Não foi possível mudar o nome de %1 para %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>Não foi possível mudar o nome de %1 para o manter ao lado do que o substituiu: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 foi substituído por um ficheiro em %2: a pasta é mantida como %3 até que a sua eliminação seja respondida</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 foi substituído por uma pasta em %2: o ficheiro é mantido como %3 até que a sua eliminação seja respondida</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 recuperou o seu nome: uma sincronização anterior foi interrompida enquanto o renomeava</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 deixado intacto: uma sincronização foi interrompida enquanto renomeava um item desta pasta e deixou esse item com o nome oculto %2. Devolva-lhe o nome e sincronize novamente.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 e %2 não sincronizados: os dois lados renomearam-no de forma diferente: escolha um nome.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>A sincronizar o cofre %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nenhum item foi sincronizado</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>A reparação foi concluída com êxito.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>A sincronização terminou com erros.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>A sincronização foi concluída com êxito.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>Não foi possível eliminar %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmar eliminação</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado definitivamente. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a escolha e não voltar a perguntar</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 não eliminado: o caminho passa por uma ligação ou sai da pasta sincronizada</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Onde um ficheiro foi alterado em ambos os lados, ou alterado num lado e eliminado no outro, ambas as versões são guardadas: a lista indica cada ficheiro e a cópia guardada ao lado.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>A sincronização terminou com conflitos.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Não foi possível registar a resposta Não eliminar: a próxima sincronização volta a perguntar</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Não feito; a próxima sincronização tentará de novo:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>e mais %1, listados na janela</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Estado da sincronização do cofre %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>A atualizar...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Em curso</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Itens a copiar do cofre para o disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Itens a copiar do disco para o cofre:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Itens a eliminar do disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Itens a eliminar do cofre:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>O cofre está sincronizado</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 foi escrito por dois programas: a versão mais recente mantém o nome e a anterior é guardada ao lado como %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Itens que, após uma falha anterior, indicavam os mesmos dados guardados que outro item do cofre: %1. Ambos são mantidos, cada um agora com uma cópia própria.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Itens que, após uma falha anterior, indicam os mesmos dados guardados que outro item do cofre: %1. Ambos são mantidos; uma alteração através de um aparece também no outro. Copie esse ficheiro para lhe dar dados próprios.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Repor</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço total ocupado:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versão do cofre:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço total ocupado:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar cofre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Parceiros de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Ativar versões</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versões</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Definir versões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Não foi possível adicionar o parceiro de sincronização.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Não foi possível remover o parceiro de sincronização.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Não foi possível definir a palavra-passe do cofre.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Pretende atualizar o cofre para a versão mais recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Não foi possível atualizar o cofre.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>A iniciar a reparação do ficheiro de índice</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Cancelado: os restantes ficheiros guardados não são analisados</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Entradas removidas: %1, itens restaurados: %2, pastas criadas: %3, ficheiros ignorados: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Não foi possível guardar o índice reparado. As alterações são mantidas e voltam a ser guardadas mais tarde.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Não há nenhum cofre para reparar.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>A pasta do cofre %1 não existe, está vazia ou não pode ser lida: nada foi reparado.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>O cofre não está carregado e o índice existe: inicie sessão no cofre antes de o reparar.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>Não foi possível guardar as últimas alterações do cofre: nada foi reparado.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>é uma ligação</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>não está no local indicado pelo nome</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Índice da pasta %1 escrito novamente</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Entrada %1 removida: falta o ficheiro guardado</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>não é possível ler o cabeçalho</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>o nome guardado %1 não é um caminho seguro</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>não é possível ler o índice da pasta %1</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>o caminho da pasta %1 passa por um ficheiro</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Pasta %1 criada</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 restaurado</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 restaurado como %2: o nome já estava em uso</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>existe outra pasta com o caminho %1</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>um ficheiro tem o nome da pasta %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Pasta %1 criada a partir do seu índice</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 ignorado: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>O cofre foi fechado durante a reparação; o que foi reparado até então é mantido.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>A reparação terminou, mas %n ficheiro guardado foi ignorado: %1</numerusform>
            <numerusform>A reparação terminou, mas %n ficheiros guardados foram ignorados: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Nem o índice do cofre nem os ficheiros guardados abrem com a chave deste cofre: nada foi reparado.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>O índice danificado %1 não pode ser posto de parte: nada foi reparado.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>O índice %1 não pode ser lido: posto de parte como %2, reconstruído a partir dos ficheiros guardados</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Removido o índice antigo da pasta %1</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>os seus dados guardados estão truncados (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>O ficheiro de versão danificado %1 não pode ser escrito novamente: nada foi reparado.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>O ficheiro de versão %1 não existia: escrito novamente</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>O ficheiro de versão %1 está danificado: posto de parte como %2, escrito novamente</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>não foi possível voltar a escrever o ficheiro de chaves danificado</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>O ficheiro de chaves %1 não pode ser lido: posto de parte como %2, escrito novamente com a chave do cofre</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>A reparação terminou, mas algumas alterações feitas ao cofre depois de %1 perderam-se com o seu diário danificado e não puderam ser recuperadas.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 não pode ser sincronizada com o cofre: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>e mais %n, cada um indicado acima</numerusform>
            <numerusform>e mais %n, cada um indicado acima</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>os seus dados guardados são mais longos do que o seu registo (%1 de %2 bytes)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de licença de utilizador final</translation>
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
        <translation>&lt;h3&gt;Contrato de licença de utilizador final do VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Este contrato é celebrado entre o utilizador e a VYN Security BV (o fabricante) e abrange o software VYN Keepwell, as suas atualizações e a sua documentação (o software). Ao assinalar a caixa abaixo e continuar, aceita-o.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licença.&lt;/b&gt; O fabricante concede-lhe uma licença pessoal, não exclusiva e intransmissível para instalar e utilizar o software em computadores e pens USB que possua ou controle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Os seus dados.&lt;/b&gt; O software encripta os seus ficheiros com chaves derivadas da sua palavra-passe. O fabricante nunca recebe a palavra-passe nem as chaves e não consegue recuperar ficheiros se a palavra-passe se perder. Guarde bem a palavra-passe e as cópias de segurança.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restrições.&lt;/b&gt; Não pode alugar, arrendar nem sublicenciar o software, nem remover os seus avisos. Partes do software são componentes de código aberto com licenças próprias, indicadas com ele; nada aqui limita os seus direitos ao abrigo dessas licenças.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Atualizações.&lt;/b&gt; O software pode procurar atualizações, como descrito abaixo, e só as instala com o seu acordo.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sem garantia.&lt;/b&gt; O software é fornecido tal como está, sem qualquer garantia, na medida permitida por lei. O fabricante não é responsável por dados perdidos ou outros danos resultantes da sua utilização, na medida permitida por lei.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Fim.&lt;/b&gt; Esta licença termina se não a cumprir; nesse caso, deve remover o software.&lt;/p&gt;
&lt;p&gt;Perguntas: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Privacidade: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrato de licença de utilizador final padrão&lt;/h3&gt;&lt;p&gt;O contrato padrão da família de produtos VYN Security. Aplica-se quando um produto não tem contrato próprio.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Procura periódica de atualizações:&lt;/h4&gt;
&lt;p&gt;Esta aplicação comunica periodicamente com um servidor na Internet para encontrar e obter atualizações do software.&lt;/p&gt;
&lt;p&gt;Este comportamento pode ser desativado na caixa de diálogo de procura de atualizações.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Este produto inclui software desenvolvido pelo OpenSSL Project para utilização no OpenSSL Toolkit (https://www.openssl.org/). O OpenSSL 3 está licenciado ao abrigo da Apache License, versão 2.0 (em inglês):&lt;/p&gt;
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
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licença de utilizador final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Leia atentamente o seguinte contrato de licença</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrato de licença de utilizador final da pen USB&lt;/h3&gt;
&lt;p&gt;Este contrato é celebrado entre o utilizador e o fabricante da sua pen USB (o fabricante da unidade) e abrange o software e os dispositivos que este fornece. Ao assinalar a caixa abaixo, aceita-o.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Utilização.&lt;/b&gt; Pode utilizar o software fornecido nas pens USB do fabricante da unidade com essas pens, em computadores que possua ou controle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Sem garantia.&lt;/b&gt; O software é fornecido tal como está, na medida permitida por lei; a garantia do fabricante sobre o próprio dispositivo não é afetada.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacidade.&lt;/b&gt; A forma como o fabricante da unidade trata os dados pessoais consta da sua declaração de privacidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Li e aceito o contrato de licença e a &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;declaração de privacidade&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell para pens USB&lt;/h3&gt;
&lt;p&gt;A VYN Security BV concede aos utilizadores das pens USB do fabricante da unidade a licença para utilizar o VYN Keepwell nelas fornecido, nos termos do contrato do fabricante acima. A palavra-passe e as chaves nunca saem do seu computador nem da sua pen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste ficheiros para a janela principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros na janela principal</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Clique em &quot;Adicionar ficheiros&quot; para procurar e adicionar ficheiros</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use a cópia de segurança para proteger os dados contra perdas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não voltar a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
