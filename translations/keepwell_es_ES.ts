<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Todos los derechos reservados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Añadir una caja fuerte</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>No se pudo guardar antes la caja fuerte; la copia de seguridad contiene lo que había en el disco.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>No se pudo sellar la clave de la caja fuerte en la copia de seguridad.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>No se puede leer la carpeta %1 de la copia de seguridad: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>La copia de seguridad contiene un enlace, %1, que una restauración nunca sigue.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>La copia de seguridad contiene %1, que no es ni un archivo ni una carpeta.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>No se puede leer la carpeta de copia de seguridad %1: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>No se puede leer el espacio libre de %1: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Restaurar esta copia de seguridad necesita %1, pero solo hay %2 libres en la unidad de la caja fuerte.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>Faltan los datos guardados de %1.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>Los datos guardados de %1 no son un archivo.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>Los datos guardados de %1 son demasiado cortos para contener su encabezado.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>Los datos guardados de %1 son más cortos que su registro.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>Los datos guardados de %1 tienen un encabezado dañado.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>No se puede leer el índice de carpeta de %1.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>sus datos almacenados son un enlace</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>sus datos almacenados son una carpeta</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>sus datos almacenados no son ni un archivo ni una carpeta</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>No se pudo copiar %1: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 de la caja fuerte</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>un índice de carpeta que ninguna carpeta de la caja fuerte nombra</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>datos almacenados que ningún archivo de la caja fuerte nombra</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>el índice de carpeta de %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>una versión anterior de %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Los cambios de la caja fuerte no se detuvieron para el final de su copia de seguridad. Inténtelo de nuevo cuando esté menos ocupada.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Los últimos cambios de la bóveda no se pudieron escribir en su diario, así que la copia de seguridad no pudo incluirlos. Libere espacio en la unidad de la bóveda y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última copia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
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
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad se completó correctamente.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>La copia de seguridad de %1 está incompleta.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Hace %n día</numerusform>
            <numerusform>Hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>La copia de seguridad de %1 ha fallado: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>La caja fuerte ya no está.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca su contraseña actual:</translation>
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
        <translation>Introduzca su nueva contraseña:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Vuelva a introducir la nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Una buena pista le recuerda su contraseña sin revelársela a nadie más. Escriba algo que solo usted pueda relacionar con la contraseña.

Por ejemplo, para la contraseña «Rover#2009» la pista podría ser «mi primer perro y el año en que lo tuvimos».</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a preguntar.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>%1 es un enlace o tiene un segundo nombre, así que puede llevar a otro archivo.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 no es un archivo normal (en su lugar hay un FIFO, un dispositivo o una carpeta).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertenece a otra cuenta.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>No se pudo crear la carpeta %1 (%2). Asegúrese de que puede escribir en su carpeta personal; después bloquee e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 es un enlace, no una carpeta propia.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertenece a otra cuenta.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 no es una carpeta propia.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Apártelo o elimínelo; después bloquee e inicie sesión de nuevo: las cajas fuertes se mostrarán entonces allí.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Las credenciales solo se envían por https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión con el servidor</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro activado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>No se pudo guardar la caja fuerte «%1».</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>No hay ninguna aplicación predeterminada para abrir el documento [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se pudo cargar esta caja fuerte. Puede que esté en otro equipo o que el archivo original se haya eliminado manualmente. El error es: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>No se pudieron copiar ni mover estos elementos: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>No se puede copiar ni cortar %1: su ruta contiene el carácter «|».</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se permiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 ya contiene un archivo llamado &apos;%2&apos;. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No es posible cifrar el archivo seleccionado. Puede deberse a una limitación del sistema de archivos de la memoria USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo &apos;%1&apos;. ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden añadir archivos aquí.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija una carpeta donde extraer los archivos:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 no puede extraer algunos de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear una carpeta en la ruta indicada.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se han extraído en: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>La carpeta %1 no se puede copiar ni mover dentro de sí misma.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Introduzca un nombre para la nueva carpeta:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Introduzca un nombre nuevo:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la caja fuerte [%1]. También se eliminarán todos los archivos que contiene. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se permiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con ese nombre. Indique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se pudo crear la carpeta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del archivo. ¿Seguro que desea cambiarle el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con ese nombre. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registro</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el máximo de 10 intentos de inicio de sesión. Espere 1 minuto antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de cajas fuertes (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la caja fuerte de su memoria USB. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Cómo se usa</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Pista de contraseña</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se pudo cargar esta caja fuerte. Puede que esté en otro equipo o que el archivo original se haya eliminado manualmente.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar caja fuerte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la caja fuerte, pero no se pudo cargar. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opciones</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Las opciones se aplican ya, pero no se pudieron guardar en el archivo de configuración; se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>No se pudo cambiar la contraseña.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>La contraseña se cambió, pero no se pudieron actualizar los archivos de clave de estas cajas fuertes: %1. Si se vuelven a añadir, seguirán abriéndose con la contraseña antigua.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Su contraseña se ha cambiado.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha caducado. Se recomienda cambiar la contraseña a menudo para garantizar la máxima seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Espere a que termine de crearse el índice de búsqueda...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>No se pudo guardar la lista de cajas fuertes.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, protección: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 libres en el disco de %2 (%3 % ocupado)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propiedades de la carpeta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propiedades de la caja fuerte</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleccione una ubicación para la nueva caja fuerte:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>La carpeta seleccionada ya contiene una caja fuerte. Use Añadir caja fuerte existente para abrirla.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una caja fuerte con ese nombre. Indique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>No se puede escribir la estructura de la caja fuerte en «%1». Compruebe que puede escribir en esa carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus cajas fuertes existentes:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La carpeta seleccionada no contiene ninguna caja fuerte.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ya existe una caja fuerte con ese nombre. Indique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ya existe una caja fuerte con el mismo nombre.
Introduzca un nombre nuevo</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede añadir esta caja fuerte. El error es: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Seguro que desea quitar la caja fuerte seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una caja fuerte.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Crear una caja fuerte nueva</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Añadir una caja fuerte existente</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Sus cajas fuertes no se pueden mostrar como carpetas en «Mis cajas fuertes»; siguen abriéndose en esta ventana.

El motivo: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>¡Caja fuerte dañada!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Se ha detectado un daño en la caja fuerte. ¿Desea intentar repararla ahora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar ahora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar más tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Quitar archivos huérfanos</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha retirado la unidad USB en uso. Haga clic en Aceptar para salir de %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... espere</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>La dirección del paquete no es una dirección https.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>La dirección del paquete no indica un archivo válido.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error en la descarga: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Se perdió el archivo del paquete.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>El servidor redirigió a una dirección que no es https: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>El servidor redirigió demasiadas veces.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>No se pudo verificar el paquete descargado.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Error en la instalación.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>No se pudo actualizar la aplicación.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación aplicará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>El actualizador no pudo establecer los permisos.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>No se pudo iniciar el actualizador.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Obteniendo la lista de archivos que sincronizar...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Elija una carpeta con la que sincronizar esta carpeta:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada que copiar porque la caja fuerte no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La caja fuerte %1 no existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Creando copia de seguridad...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>La copia de seguridad se completó correctamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de copias</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Registro activado, pero el archivo de registro no se puede crear aquí:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>El programa se bloqueará en cuanto termine la copia de seguridad o la restauración en curso.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Esta copia de VYN Keepwell se compiló sin clave de actualización, por lo que no puede comprobar un paquete descargado. Las actualizaciones y las copias portátiles no están disponibles en ella.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>El índice de la caja fuerte %1 está dañado y no se puede leer, por lo que la caja fuerte no se puede abrir. ¿Desea repararla ahora? El índice dañado se conserva junto a los archivos de la caja fuerte.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>El archivo %1 no se guardó: sus datos almacenados en la caja fuerte están cortados o dañados y no se pueden leer completos. No se escribió nada para él. Restaure la caja fuerte desde una copia de seguridad para recuperar el archivo completo.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>No se pudo leer la lista de cajas fuertes: está dañada. Se apartó como %1 y una lista vacía ocupó su lugar. Sus cajas fuertes no se tocaron: vuelva a añadir cada una con Añadir caja fuerte existente.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>El archivo de claves %1 de esta caja fuerte está dañado y no se puede leer, por lo que ninguna contraseña abre aquí la caja fuerte. Restaure la caja fuerte desde una copia de seguridad con Restaurar datos de la caja fuerte o, donde la caja fuerte siga en la lista y se abra, ejecute Reparar caja fuerte en sus Propiedades: la reparación vuelve a escribir el archivo de claves.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>La caja fuerte no se abre con esta contraseña. Si la contraseña es correcta, su archivo de claves %1 puede estar dañado: restaure la caja fuerte desde una copia de seguridad o repárela donde todavía esté en la lista. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>La carpeta %1 de la caja fuerte %2 está dañada: su índice no se puede leer, por lo que sus archivos no se muestran. ¿Desea intentar reparar la caja fuerte ahora?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>El archivo de versión de la caja fuerte %1 está dañado, por lo que la caja fuerte no se puede abrir. ¿Desea repararlo ahora? La reparación lo vuelve a escribir a partir del índice de la caja fuerte; el archivo dañado se conserva junto a los archivos de la caja fuerte.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>Falta el índice de la caja fuerte %1, por lo que la caja fuerte no se puede abrir. ¿Desea repararlo ahora? La reparación lo reconstruye a partir de los archivos almacenados de la caja fuerte.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>No se pudieron volver a leer todos los cambios hechos en la caja fuerte %1 después de %2: su diario está dañado. Se conservaron los cambios anteriores a la parte dañada; los posteriores se han perdido. Revise los archivos que cambió desde entonces. El diario dañado se conserva junto a los archivos de la caja fuerte.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>No disponible mientras VYN Keepwell se ejecuta desde una unidad flash.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>No disponible: esta copia de VYN Keepwell se compiló sin clave de actualización, por lo que no puede poner una copia verificada del programa en una unidad flash.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Conecte una unidad flash USB para prepararla.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Esperando a que se detenga la sincronización...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>No se puede usar la caja fuerte de %1: su archivo %2 está dañado. La carpeta se deja como está. Restaure la caja fuerte desde una copia de seguridad con Restaurar datos de la caja fuerte.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>La lista de cajas fuertes %1 está dañada: no se puede leer y su contraseña no se puede comprobar con ella. Puede apartarla y empezar con una lista vacía. La contraseña que escriba a continuación se convierte entonces en su contraseña de inicio de sesión, y vuelve a añadir sus cajas fuertes con Añadir caja fuerte existente, que comprueba la contraseña propia de cada caja fuerte.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Empezar con una lista vacía</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Escriba la contraseña una vez más. Se convertirá en su contraseña de inicio de sesión:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>No se puede leer la carpeta %1 (permiso denegado). Pida acceso a su propietario o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>Las dos contraseñas no coinciden. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 pertenece a otra cuenta.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Otras cuentas pueden modificar %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 es un enlace o no es un archivo o una carpeta normal.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>No se usa la configuración de %1: %2

En su lugar se usa su propia carpeta de configuración:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>su nombre tiene un carácter que no se permite en todas las plataformas (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>su nombre es más largo de lo que permite el disco (255 bytes)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>su índice de carpeta está dañado y no se puede leer; repare la caja fuerte (Propiedades de la caja fuerte, «Reparar caja fuerte»)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Estos elementos seleccionados no se guardaron en %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Elegir una carpeta...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Guardar los cambios en</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió antes de completarse. La caja fuerte quedó como estaba antes de la restauración; vuelva a restaurarla si todavía lo desea.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió. La caja fuerte tal como estaba antes de la restauración se conserva en %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió y la copia restaurada no está completa. La caja fuerte se devolvió a como estaba antes de la restauración.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió y la copia restaurada no está completa. La caja fuerte tal como estaba antes de la restauración se conserva en %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió después de que la copia restaurada ocupara el lugar de la caja fuerte. La restauración se completó: la caja fuerte contiene los datos de la copia de seguridad.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió después de que la copia restaurada ocupara el lugar de la caja fuerte. La restauración se completó, pero no se pudo eliminar la carpeta antigua de la caja fuerte %2: elimínela usted mismo cuando haya comprobado la caja fuerte.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>La carpeta &quot;%1&quot; contiene una caja fuerte nueva sin terminar: su creación se interrumpió antes de guardar su clave y no contiene archivos. ¿Crear de nuevo la caja fuerte en ella?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>La carpeta &quot;%1&quot; contiene una caja fuerte nueva sin terminar: su creación se interrumpió antes de guardar su clave, por lo que no se puede abrir. No contiene archivos; use Nueva caja fuerte en esta carpeta para crearla de nuevo.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>El nombre es demasiado largo. Un nombre puede tener como máximo 255 bytes; las letras que no son latinas simples ocupan de dos a cuatro bytes cada una.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>La caja fuerte %1 está en una unidad de solo lectura, por lo que no se puede cambiar nada en ella.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>El bloqueo detuvo el cifrado de archivos en %1 antes de terminar: los archivos que aún no estaban en la caja fuerte se omitieron. Agréguelos de nuevo.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Solo se pueden cifrar archivos y carpetas en una caja fuerte. Se omitieron:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>El bloqueo detuvo el guardado de archivos en %1 antes de terminar: los archivos que aún no se habían guardado allí se omitieron. Guárdelos de nuevo.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Abrir la copia conservada</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Reemplazar por la versión de la caja fuerte</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Otro programa guardó la carpeta %1 y su índice no se puede leer aquí: está dañado o se escribió con otra clave. No se escribió nada encima. Los cambios hechos aquí en esa carpeta aún no están guardados; todos los demás cambios se guardan como siempre.

La carpeta se vuelve a intentar en cada guardado. Si sigue así, guarde los archivos modificados de esa carpeta fuera de la caja fuerte (Guardar archivo(s) en) y repare la caja fuerte (Propiedades de la caja fuerte, &quot;Reparar caja fuerte&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 no se puede sincronizar con la caja fuerte: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Una restauración de la caja fuerte &quot;%1&quot; terminó, pero la eliminación de la carpeta antigua de la caja fuerte se interrumpió. Esa eliminación ya ha terminado; la caja fuerte contiene los datos de la copia de seguridad.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Falta la lista de cajas fuertes %1, por lo que su contraseña no se puede comprobar con ella. Puede empezar con una lista vacía. La contraseña que escriba a continuación se convierte entonces en su contraseña de inicio de sesión, y vuelve a añadir sus cajas fuertes con Añadir caja fuerte existente, que comprueba la contraseña propia de cada caja fuerte.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Se creó una lista de cajas fuertes vacía en %1, con la contraseña que escribió. Sus cajas fuertes no se tocaron: vuelva a añadir cada una con Añadir caja fuerte existente.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Estas cajas fuertes no se pudieron leer, así que no se abrieron:

%1

Compruebe que cada carpeta existe y que puede abrirla; después bloquee e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; en %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>La nueva lista de cajas fuertes se guardó, pero el disco no pudo confirmarlo.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>La fecha de este cambio no se pudo guardar en la configuración: cuando el programa se inicie de nuevo, el recordatorio para cambiar la contraseña contará desde su cambio anterior.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>no se pudo leer: %1 Vuelva a guardarlo más tarde.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>La eliminación se canceló después de %1 de %2 elementos. Los demás quedaron como estaban.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Estos nombres no son UTF-8 válido, como debe serlo todo nombre en una bóveda, y se han omitido; cámbieles el nombre y añádalos de nuevo:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Una restauración de la caja fuerte &quot;%1&quot; en su carpeta se interrumpió mientras movía los archivos de la caja fuerte. Los archivos de la caja fuerte de antes de la restauración se conservan en %2: revise la caja fuerte y devuelva desde allí lo que le falte.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>La lista de cajas fuertes se guardó, pero el disco no pudo confirmarlo.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Otro programa cambió los mismos elementos de la caja fuerte %1 que este programa. No se perdió nada:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>La restauración de una caja fuerte se interrumpió, pero la nota del programa sobre ella no se pudo leer (guardada como %1). Si falta una caja fuerte que restauró, vuelva a restaurarla.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; en %2 se completó, pero el programa se detuvo antes de poder anotarlo. La caja fuerte contiene los datos de la copia de seguridad.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; en %2 se interrumpió antes de completarse. No se conservó nada de ella; vuelva a restaurarla si todavía lo desea.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Algunos de los cambios no se pudieron poner en %1; siguen donde están:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Los cambios hechos en esta bóveda desde la última vez que se guardó no están en su unidad y pueden perderse si sale ahora.

Para conservarlos, elija Atrás, libere espacio en esa unidad o compruebe que esté conectada y que se pueda escribir en ella, y luego elija Salir de nuevo.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Los cambios hechos en esta bóveda desde la última vez que se guardó no están en su unidad y pueden perderse.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>La bóveda &quot;%1&quot; no se puede guardar: no se puede escribir %2.

Compruebe que la unidad esté conectada y que se pueda escribir en ella. La bóveda se guarda en cuanto sea posible; hasta entonces, sus últimos cambios solo se conservan mientras el programa se esté ejecutando.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>La restauración de la caja fuerte &quot;%1&quot; se interrumpió antes de completarse. Lo que dejó en %2 no se eliminó, porque no se pudo asegurar que la carpeta siga siendo la suya; la caja fuerte no está en su lista. Revise esa carpeta, elimínela si no contiene nada suyo y vuelva a restaurar la caja fuerte si todavía lo desea.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>No se puede añadir el archivo %1: la unidad %2 que contiene la caja fuerte está llena, o le quedaría menos espacio del que la caja fuerte necesita para guardar sus cambios.

Libere espacio en esa unidad, por ejemplo eliminando archivos que ya no necesite, y vuelva a añadir el archivo.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 se estaba escribiendo a través de la carpeta en My Vaults cuando se bloqueó la bóveda: compruebe que esté completo.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>La carpeta de configuración contiene una nota de una restauración que no lleva la comprobación de este programa, así que puede que no la haya escrito este programa (guardada como %1). No se ha movido ni eliminado nada de lo que nombra. Si falta una bóveda que restauró, restáurela de nuevo.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Se omitió la pasada de archivo de la bóveda %1: otra copia del programa está modificando la bóveda.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>La nueva contraseña es la misma que la actual, así que su contraseña no se cambió. Introduzca una contraseña nueva distinta.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Se omitió la sincronización de la bóveda %1: otra copia del programa está modificando la bóveda.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>La caja fuerte %1 se sincroniza con la carpeta %2 de este equipo, un vínculo creado antes de que esta versión guardara las carpetas que usted elige. Sus archivos se copian allí sin cifrar. %3

¿Desea sincronizar la caja fuerte con %2?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>El paquete supera los %1 MiB que puede tener una actualización, así que no se descargó.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>La carpeta &quot;%1&quot; está dentro de la carpeta de la caja fuerte %2, así que no se puede crear allí una caja fuerte. Elija una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Otra copia del programa está modificando la bóveda %1: aquí está abierta en solo lectura hasta que esa copia la cierre.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>La bóveda %1 puede volver a modificarse aquí: la otra copia del programa la ha cerrado.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>La unidad de la bóveda %1 no admite bloqueos, así que este programa no puede impedir que otros programas modifiquen la bóveda al mismo tiempo. Si alguno lo hace, sus cambios pueden guardarse al lado como copias en conflicto.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>La bóveda %1 está abierta en solo lectura: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, no se puede leer su encabezado)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>La caja fuerte %1 contiene datos almacenados que ningún índice nombra, %2 en total: lo que dejó en la unidad un guardado que no se pudo escribir o un programa que terminó antes de guardar.

%3

¿Desea recuperarlos en la caja fuerte con los nombres con los que se almacenaron, o eliminarlos para recuperar su espacio en la unidad? Con Más tarde se quedan como están y se le volverá a preguntar en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>Se eliminaron %1 de los %2 archivos almacenados; los demás vuelven a estar nombrados por la caja fuerte o han cambiado desde entonces, y se conservaron.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Otra copia del programa está modificando la bóveda %1. Aquí está abierta en solo lectura hasta que esa copia la cierre.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Otra copia del programa (en %1, desde %2) está modificando la bóveda %3. Aquí está abierta en solo lectura hasta que esa copia la cierre.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>La bóveda &quot;%1&quot; está abierta con los cambios que no pudo guardar, pero su carpeta %2 no se puede leer: %3

Compruebe que la carpeta existe y que puede abrirla: los cambios se guardan en cuanto se pueda escribir en ella. Hasta entonces, no salga del programa.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>No se puede abrir la bóveda &quot;%1&quot;: uno de sus archivos de bloqueo no es de este programa. %2

Elimínelo de la carpeta de la bóveda %3; después bloquee e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 no puede iniciarse: su archivo de bloqueo no es el suyo. %2

Elimínelo y vuelva a iniciar %1.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>La lista de bóvedas %1 fue sustituida por otro archivo mientras la ventana estaba bloqueada, y ese archivo no se pudo apartar, así que la lista no se volvió a escribir. Sus bóvedas siguen abiertas como antes; libere espacio o compruebe la carpeta y después bloquee e inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>La lista de bóvedas %1 faltaba mientras la ventana estaba bloqueada.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>La lista de bóvedas %1 fue sustituida por otro archivo mientras la ventana estaba bloqueada; ese archivo se apartó como %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>No se pudo volver a escribir a partir de la lista que guarda este programa. Sus bóvedas siguen abiertas como antes; no salga del programa hasta que la lista se haya guardado (bloquee e inicie sesión de nuevo).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Se volvió a escribir a partir de la lista que guarda este programa, con todas las bóvedas que tenía antes del bloqueo.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>El archivo de bloqueo de la caja fuerte %1, o su carpeta, se eliminó o se sustituyó mientras este programa modificaba la caja fuerte. Aquí no se escribe nada más en ella hasta que este programa vuelva a tener su bloqueo; lo que guardó antes se conserva. Si otra copia del programa tiene ahora abierta la caja fuerte, ciérrela en una de ellas.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>La carpeta de configuración contiene una nota de una restauración que este programa ya resolvió, así que alguien la volvió a poner (guardada como %1). No se movió ni se eliminó nada de lo que nombra.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Junto a la caja fuerte &quot;%1&quot; o dentro de ella hay una carpeta con el nombre de las carpetas en las que copia una restauración, pero ninguna restauración de este programa la anotó:

%2

Se ha dejado como está. Revísela usted mismo y elimínela cuando sepa que no contiene nada que necesite.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>La bóveda &quot;%1&quot; no se puede guardar porque la unidad que la contiene está llena.

Libere espacio en esa unidad fuera de la bóveda (la bóveda está en %2), por ejemplo eliminando o moviendo otros archivos que ya no necesite: los archivos eliminados en la bóveda solo devuelven su espacio cuando esta se guarda. La bóveda se guarda en cuanto haya espacio; hasta entonces, sus últimos cambios solo se conservan mientras el programa se esté ejecutando.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Los cambios hechos en esta bóveda desde la última vez que se guardó no están en su unidad y pueden perderse si la actualización se instala ahora.

Para conservarlos, elija Atrás: la actualización no se instala. Libere espacio en esa unidad o compruebe que esté conectada y que se pueda escribir en ella, y luego instale la actualización de nuevo.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>La unidad de la bóveda &quot;%1&quot; se quitó mientras la bóveda estaba abierta. Ya no se escribe nada en la bóveda, y los cambios que aún no se han guardado se conservan en este programa: vuelva a conectar la unidad y se guardarán en ella. Hasta entonces, no salga del programa.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Se ha cambiado la contraseña. Los archivos de claves de estas bóvedas se dejan como están por ahora, ya que otra copia del programa las escribe: %1. Cada uno seguirá la nueva contraseña en cuanto este programa vuelva a escribir la bóveda.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Las notas del programa sobre restauraciones anteriores no se pudieron escribir con la nueva contraseña. Hasta que se complete de nuevo una restauración, una restauración interrumpida no se terminará en el próximo inicio: su nota se aparta y se le indica, y nada de lo que nombra se mueve ni se elimina.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Este programa vuelve a escribir la bóveda %1, pero su archivo de claves %2 no se pudo pasar a su contraseña actual: todavía se abre con la anterior. Se volverá a intentar en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Junto a la bóveda «%1» o dentro de ella hay una carpeta con el nombre que una restauración da a la carpeta que aparta, pero ninguna restauración de este programa la ha anotado:

%2

Se ha dejado tal como está y no se ha llevado nada de ella a la bóveda. Compruébela usted mismo y elimínela cuando sepa que no contiene nada que necesite.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>La carpeta %2 de la bóveda &quot;%1&quot; se sustituyó por la carpeta de otra bóveda mientras la bóveda estaba abierta. No se escribe allí nada de &quot;%1&quot;, y sus cambios que aún no se han guardado se conservan en este programa: vuelva a poner la carpeta propia de la bóveda en %2 y se guardarán en ella. Hasta entonces, no salga del programa.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>La carpeta %2 de la bóveda &quot;%1&quot; se sustituyó por otra copia de la bóveda mientras la bóveda estaba abierta. No se escribe nada en esa copia, y los cambios que aún no se han guardado se conservan en este programa: vuelva a poner en %2 la carpeta desde la que se abrió la bóveda y se guardarán en ella. Hasta entonces, no salga del programa.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Otro programa cambió los mismos elementos de la bóveda %1 que este programa y ahora escribe la bóveda. Las versiones hechas aquí solo se conservan en este programa hasta que vuelva a escribir la bóveda, así que no salga del programa antes:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>Los datos almacenados de estos archivos de la caja fuerte %1 no contienen lo que indican sus registros: se modificaron o se recortaron fuera de este programa. Cada archivo se lee hasta donde llegan sus datos almacenados y se conserva su registro. Restaure estos archivos desde una copia de seguridad:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>La bóveda %1 se puede volver a modificar aquí: su carpeta y su archivo de bloqueo vuelven a estar en su sitio, y este programa vuelve a tener el bloqueo.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>La bóveda %1 se puede volver a modificar aquí: este programa tiene ahora su bloqueo.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Hasta que este programa vuelva a escribir la bóveda, los cambios hechos aquí solo se conservan mientras se ejecuta.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Otra copia del programa tomó la bóveda %1 mientras este programa estaba detenido o había perdido su bloqueo, y ahora la modifica. Los cambios hechos aquí que aún no se han guardado se conservan en este programa mientras se ejecuta, y se guardan en cuanto vuelva a escribir la bóveda (cuando la otra copia la cierre). Hasta entonces, la bóveda está abierta aquí en modo de solo lectura.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>La bóveda %1 se usa desde dos lugares cuyos bloqueos no se alcanzan entre sí: otra copia del programa (en %2, desde %3) también la tiene. Está abierta aquí en modo de solo lectura, y allí también. Se vuelve a comprobar cada pocos segundos: en cuanto solo uno de los dos la tenga, ese vuelve a escribirla. Para ello, ciérrela en uno de los dos lugares (cierre la sesión allí).</translation>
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
        <translation>Añadir caja fuerte existente</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivo(s)</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Añadir par de sincronización</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Copia de seguridad de los datos</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Copia de seguridad de la caja fuerte</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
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
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar caja fuerte</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Introduzca su contraseña</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Soporte en línea...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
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
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a la carpeta...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mis cajas fuertes</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva caja fuerte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Abrir en el explorador</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar datos de la caja fuerte</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar archivo(s) en</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado de sincronización</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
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
        <translation>[Seleccione idioma]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Moviendo elementos...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Copiando elemento...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Moviendo elemento...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>¡No se puede mover &apos;%1&apos; a &apos;%2&apos;!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar la referencia</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mis archivos protegidos</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Memoria USB</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use caracteres del alfabeto inglés</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nombre del elemento actual no válido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nombre de clase no válido en el archivo.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Añada aquí una caja fuerte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Añada aquí un archivo o cree una carpeta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya existe un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>¡No se pudo mover &apos;%1&apos; a &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>¡No se pudo copiar &apos;%1&apos; en &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>La carpeta %1 está dañada: no se puede leer su índice. No se puede guardar nada en ella hasta que se repare la caja fuerte (Propiedades de la caja fuerte, «Reparar caja fuerte»).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>La caja fuerte %1 se ha eliminado, pero sus carpetas dañadas no se pudieron leer: %2. Los archivos guardados para ellas se han dejado en %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Esta carpeta está dañada: su índice no se puede leer. Repare la caja fuerte para recuperar sus archivos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; en %2 fue cambiado por otro programa y aquí: la versión del otro programa se conserva como &quot;%1&quot; y la hecha aquí como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>&quot;%1&quot; en %2, eliminado aquí, fue cambiado por otro programa: se conserva su versión.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>La carpeta &quot;%1&quot; en %2 fue renombrada por otro programa a &quot;%3&quot;: se conserva ese nombre y no el dado aquí, &quot;%1&quot;. No se pierde nada de su contenido.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Otro programa también guardó un elemento llamado &quot;%1&quot; en %2: ese conserva el nombre y el hecho aquí se conserva como &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>El sistema indicó este motivo: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 no es el archivo de bloqueo del programa (%2), así que aquí no se escribe nada de esta bóveda.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>un enlace o no es un archivo normal</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>tiene otros nombres</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Nombra al programa en %1, desde %2, como su titular. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Solo las cuentas del grupo de la carpeta de la caja fuerte pueden compartirla: cuando ninguna copia del programa tenga abierta la caja fuerte, la cuenta a la que pertenece el archivo puede eliminarlo, y la próxima carga lo crea de nuevo para el grupo.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 no se puede usar aquí (%2), por lo que aquí no se escribe nada de esta caja fuerte.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Se vuelve a comprobar cada pocos segundos: en cuanto se mueva o se elimine, el programa crea allí su archivo de bloqueo y vuelve a escribir la bóveda.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenido al asistente de dispositivos nuevos.

Este asistente le guiará para configurar una nueva memoria USB independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell está descargando y copiando datos para que su memoria USB sea portátil. Este proceso puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos a la memoria USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>¡Dispositivo configurado correctamente!

Ya puede cerrar el asistente y retirar el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Esta memoria USB ya está configurada. Elija otra unidad.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>No se pudieron escribir estos archivos en la memoria USB:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>No se pudo guardar la lista de cajas fuertes.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = sin tiempo de espera</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmar la eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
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
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de las copias</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de la aplicación</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservación de copias</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activar la conservación automática de copias</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias que se conservan:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Carpeta de favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opción permite cambiar la contraseña de una caja fuerte concreta.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Permitir contraseñas propias por caja fuerte</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si se marca, la aplicación se iniciará cada vez que inicie sesión</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Este botón borra la contraseña recordada que se ofrece en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>borrar la contraseña recordada</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>En este sistema las cajas fuertes no se montan con una letra de unidad: con esta opción solo se abren en esta ventana. Se aplica a partir del próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>La nueva ubicación de montaje se aplica a partir del próximo inicio de sesión.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Copia de seguridad de los datos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Añadir una caja fuerte</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenido al asistente de restauración.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este asistente le guiará para restaurar sus datos desde una copia de seguridad anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar desde la copia de seguridad y pulse «Siguiente».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la copia de seguridad que desea restaurar y pulse «Siguiente».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia contiene una copia de la clave, protegida con una contraseña.&lt;/p&gt;&lt;p&gt;Introduzca la contraseña que se usaba cuando se hizo la copia y pulse «Siguiente».&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Contraseña:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha introducido una contraseña incorrecta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vuelva atrás e inténtelo de nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al pulsar «Restaurar» sustituirá todos los datos de la caja fuerte seleccionada por los de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Pulse «Atrás» si necesita cambiar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restaurando los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No hay más archivos de copia de seguridad.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Datos restaurados correctamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ya puede cerrar el asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la caja fuerte que restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra caja fuerte no incluida</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>El nombre de caja fuerte «%1» guardado en esta copia no se puede usar como nombre de carpeta.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Elija la carpeta donde desea guardar la caja fuerte.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>No se pudo copiar por completo la copia de seguridad. No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>No se pudo copiar por completo la copia de seguridad. La caja fuerte %1 se dejó como estaba.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>No se pudo guardar la caja fuerte %1.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>No se pudo restaurar la caja fuerte %1 desde esta copia. Se dejó como estaba.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. El programa no puede continuar.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>No se pudo restaurar la caja fuerte desde esta copia.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Hace %n día</numerusform>
            <numerusform>Hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Esta copia de seguridad está dañada y no se puede restaurar.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Esta copia de seguridad no se puede restaurar.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>La caja fuerte %1 se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>No se pudo reemplazar la carpeta de la caja fuerte %1: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Mientras se restauraba la copia de seguridad, %1 fue sustituido por algo que este programa no creó. La restauración se detuvo y no tocó nada más.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>La caja fuerte %1 se restauró, pero %2 fue sustituido entretanto por algo que este programa no creó. Se ha dejado como está.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>La restauración no comenzó: el programa no pudo anotarla en su carpeta de configuración %1 (%2). No se restauró nada.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>La caja fuerte %1 no se volvió a abrir: su carpeta ya no es aquella desde la que se cargó.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleccione abajo el archivo que desea restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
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
        <translation>%1 (revisión %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>la revisión ya no está.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>la revisión es más corta que un encabezado de archivo.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>la revisión es más corta que cuando se listó.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>la revisión ha cambiado desde que se listó.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>No se pudo restaurar la versión anterior %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>No se pudo restaurar la versión anterior %1: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>la revisión es un enlace, no un archivo.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>la revisión no es un archivo normal.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>La versión anterior %1 se ha restaurado, pero todavía no está guardada de forma segura en el disco: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>no se pudo sincronizar su carpeta, así que un fallo aún podría deshacerlo.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>no se pudo guardar la caja fuerte.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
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
        <translation>Keepwell - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1.
Está usando %1 %2. Ahora mismo no hay actualizaciones disponibles.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones. Compruebe su conexión a Internet e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Esta copia de VYN Keepwell se compiló sin clave de actualización, por lo que no puede buscar actualizaciones ni instalarlas.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Sincronizar los archivos ahora.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>La información de versiones está al día.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Hay %n archivo pendiente de sincronizar.</numerusform>
            <numerusform>Hay %n archivos pendientes de sincronizar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>El control de versiones debe actualizar la información de %n archivo.</numerusform>
            <numerusform>El control de versiones debe actualizar la información de %n archivos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo para leer: %1
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo para escribir: %1
Error: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>No se puede escribir el archivo %1
Error: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>El archivo [%1] está bloqueado.
Cierre la aplicación que lo bloquea e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>El archivo %1 se cambió en su caja fuerte desde que lo abrió, por lo que su edición no sustituyó esa versión: se conserva junto a ella como %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>El archivo %1 se cambió en su caja fuerte desde que lo abrió, y su edición no se pudo conservar junto a él (%2). Su edición sigue en esta copia.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>El archivo %1 ya no está en una caja fuerte abierta; el cambio no se ha guardado.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>No se pudo guardar la caja fuerte %1 (error %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Los cambios que una ejecución anterior dejó en archivos abiertos se han vuelto a escribir en sus cajas fuertes:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>Los últimos cambios de %1 no se pudieron guardar en la caja fuerte. La copia se conserva en %2, legible solo por usted, y se escribe de vuelta en su próximo inicio de sesión; también puede abrirla desde allí.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>El archivo %1 se cambió en otro lugar desde que se abrió (sustituido o eliminado, quizá por otro programa en la misma caja fuerte), por lo que su cambio no se guardó en él. Su edición sigue en esta copia; al bloquear se conserva en %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>El cambio de %1 no se pudo guardar en su caja fuerte (%2). La copia se conserva; se escribe de vuelta en su próximo cambio o en su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (su caja fuerte no está abierta)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (no se puede leer el índice de su carpeta)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (no se pudo guardar la caja fuerte, error %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Una ejecución anterior dejó archivos abiertos en %1 que no se pudieron comprobar en busca de cambios que aún no están en sus cajas fuertes, ya que no se pudo crear una carpeta a su lado para conservarlos. No se borró ninguno: permanecen allí, legibles solo por usted. Abra desde allí los que aún necesite.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>La carpeta de %1 está ocupada en su caja fuerte, así que su cambio espera: se escribirá en cuanto la carpeta quede libre.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Los cambios que una ejecución anterior dejó en archivos abiertos aún no se pudieron escribir de vuelta en sus cajas fuertes:
%1
Se conservan aquí, legibles solo por usted:
%2
Ábralos desde allí, o libere la unidad (o abra la caja fuerte) e inicie sesión de nuevo: se escriben de vuelta en el próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Una ejecución anterior dejó archivos abiertos en %1 que no se pudieron comprobar en busca de cambios que aún no están en sus cajas fuertes, ya que no se pudo crear una carpeta a su lado para conservarlos. No se borró ninguno: cada uno permanece donde está, legible solo por usted:
%2
Abra desde allí los que aún necesite.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Estos archivos se cambiaron o eliminaron en otro lugar desde que una ejecución anterior los abrió, por lo que los cambios que dejó esa ejecución no se escribieron de vuelta:
%1
Los cambios se conservan aquí:
%2
Elija una carpeta donde guardarlos, o déjelos allí hasta su próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>Otra copia del programa está modificando la bóveda de %1, así que su cambio aún no se ha guardado en ella. Su edición se conserva en esta copia y se vuelve a escribir en cuanto esa copia cierre la bóveda.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Estos archivos se modificaron en sus bóvedas desde que una ejecución anterior los abrió, por lo que los cambios que dejó esa ejecución no los sustituyeron. Cada uno se conserva junto a su archivo, con el nombre indicado aquí:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Actualizando la información de la carpeta</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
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
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Una pista de contraseña le ayuda a recordarla. Hágala lo bastante clara para recordársela, pero lo bastante vaga para que nadie más pueda adivinarla.&lt;/p&gt;&lt;p&gt;Ejemplo: para la contraseña &lt;i&gt;Rex2011!dog&lt;/i&gt; la pista podría ser &lt;i&gt;cachorro&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tiempo restante estimado:    0,00 minutos</translation>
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
        <translation>Tiempo restante estimado:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Instalación</translation>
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
        <translation>&lt;h3&gt;Contrato de licencia de usuario final de VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Este contrato se celebra entre usted y VYN Security BV, el fabricante de VYN Keepwell (el software). Al instalar o usar el software, usted lo acepta. Si no lo acepta, no instale ni use el software.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licencia.&lt;/b&gt; Puede instalar y usar el software en los equipos y memorias USB que posea o controle, para sus propios archivos.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Su contraseña.&lt;/b&gt; El software mantiene sus archivos cifrados con una clave creada a partir de su contraseña. La contraseña no se guarda en ningún sitio y no se puede recuperar: si la pierde, ni usted ni el fabricante podrán abrir los archivos de sus cajas fuertes.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restricciones.&lt;/b&gt; No puede vender, alquilar ni prestar el software, ni eliminar sus avisos.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Copias de seguridad.&lt;/b&gt; Haga copias de seguridad de los archivos que le importen. Los soportes de almacenamiento fallan y las memorias USB se pierden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sin garantía.&lt;/b&gt; El software se proporciona tal cual, sin garantía de ningún tipo. En la medida en que la ley lo permita, el fabricante no es responsable de ninguna pérdida de datos ni de otros daños derivados de su uso.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Actualizaciones.&lt;/b&gt; El software puede consultar si existe una versión más reciente. No envía archivos ni contraseñas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto los términos de la licencia</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar en este equipo</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nombre del equipo:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar en esta memoria USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>Copiando VYN Keepwell a la memoria USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en su equipo. ¿Desea usarla?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en la memoria USB. ¿Desea usarla?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>No se encontró el archivo de índice de esta caja fuerte. ¡Ejecute la reparación!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>No se puede usar la caja fuerte de %1: no se puede leer su archivo de versión.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>No se puede usar la caja fuerte de %1: su nombre no es válido.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>No se puede escribir la estructura de la caja fuerte en «%1». Compruebe que puede escribir en esa carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>No se pudo guardar la lista de cajas fuertes. Compruebe la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>La contraseña debe tener al menos seis caracteres. Compruebe que la ha escrito correctamente.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Las contraseñas no coinciden. Compruebe que ha escrito ambas correctamente.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>No se pudieron escribir estos archivos en la memoria USB:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>No se pudo copiar VYN Keepwell en la unidad flash.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>El paquete descargado no contiene ningún programa para la unidad flash.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>No hay ninguna unidad flash USB conectada: conecte una para instalar en ella.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Esta copia de VYN Keepwell se compiló sin clave de actualización: el propio programa no se puede copiar a la unidad flash, solo su caja fuerte y su configuración.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>No se puede usar la caja fuerte de %1: su archivo %2 está dañado. La caja fuerte se deja como está. Cuando termine la configuración, restáurela desde una copia de seguridad con Restaurar datos de la caja fuerte.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Su caja fuerte y su configuración están en la unidad flash. Pulse Siguiente para terminar la configuración sin el programa, o Atrás para volver a intentar la copia.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>No se pudo leer el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Error de sincronización: el par no existe</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>Se omitió %1: la carpeta está vacía, pero contenía archivos en la última sincronización</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>Se omitió %1: falta la carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>No se tocó %1: un enlace que lleva fuera de la carpeta, a ninguna parte o a una carpeta superior</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>No se pudo leer la carpeta %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Error de sincronización: la caja fuerte %1 no está cargada</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Error de sincronización: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>No se pudo leer la lista de pares de sincronización</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>No hay pares de sincronización definidos.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>Se omitió %1: no se puede leer la carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>Se omitió %1: el nombre no se puede usar en el disco</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>No se pudo copiar %1: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>Se eliminaron %1 copias incompletas que una sincronización anterior dejó en %2</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>Se omitió %1: cambió mientras se copiaba; la próxima sincronización lo copiará</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>Se omitió %1: es un enlace, no una carpeta, así que no se escribió nada de la caja fuerte allí. Quite este par de sincronización en las propiedades de la caja fuerte y elija la propia carpeta.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>usuario número %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>Se omitió %1: esta carpeta pertenece a %2, no a usted, así que no se escribió nada de la caja fuerte allí. Quite este par de sincronización en las propiedades de la caja fuerte y elija una carpeta propia.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>No se tocó %1: la caja fuerte no admite este nombre (contiene uno de \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>es la carpeta de la caja fuerte %1, está dentro de ella o la contiene</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>es la carpeta de configuración del programa</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>Se omitió %1: %2, así que no se escribió nada de la caja fuerte allí. Quite este par de sincronización en las propiedades de la caja fuerte y elija otra carpeta.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>Se omitió %1: esta carpeta no se confirmó para la sincronización en este equipo, así que no se escribió nada de la caja fuerte allí. Confírmela cuando la próxima sincronización lo pregunte.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>Se omitió %1: la carpeta elegida para este par de sincronización en este equipo es %2, no esta, así que no se escribió nada de la caja fuerte allí. Alguien que puede escribir en la carpeta de la caja fuerte puede haber cambiado su lista de pares: quite este par de sincronización en las propiedades de la caja fuerte y vuelva a añadir la carpeta que desee.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>No se escribió el estado de sincronización: no se pudo guardar la caja fuerte: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>No se pudo escribir el archivo de estado de sincronización: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 copiado de nuevo: se eliminó en el disco, pero se modificó en la bóveda desde la última sincronización</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 copiado de nuevo: su carpeta se eliminó en el disco, pero se añadió o modificó en la bóveda desde la última sincronización</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 copiado de nuevo: se eliminó en la bóveda, pero se modificó en el disco desde la última sincronización</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 copiado de nuevo: su carpeta se eliminó en la bóveda, pero se añadió o modificó en el disco desde la última sincronización</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 se modificó en ambos lados: contiene la versión de la bóveda, y la versión del disco se conserva como %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 se modificó en ambos lados: contiene la versión del disco, y la versión de la bóveda se conserva como %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Se dejó sin tocar %1: no es un archivo ni una carpeta, que es lo único que guarda una bóveda</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>su ruta no empieza en la carpeta raíz (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>es la carpeta %1, donde las cajas fuertes se muestran como carpetas, está dentro de ella o la contiene</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>Es su propia carpeta.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Está en una unidad que no guarda propietarios: quien tenga la unidad puede leerla.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Ninguna otra cuenta de este equipo puede leerla.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Además de usted, los miembros del grupo %1 pueden leerla.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Además de usted, los miembros del grupo %1 pueden leerla: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>Se omitió %1: todas las cuentas de este equipo pueden leer esta carpeta y no se confirmó para la sincronización en este equipo, así que no se escribió nada de la caja fuerte allí. Si desea allí los archivos de la caja fuerte sin cifrar, quite este destino de sincronización en las propiedades de la caja fuerte y vuelva a añadir la carpeta.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>No sincronizado %1: estos nombres solo se diferencian en mayúsculas y minúsculas, que la bóveda no puede distinguir. Cambie el nombre de todos menos uno.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>No se pudo cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>No se pudo cambiar el nombre de %1 para conservarlo junto a lo que lo reemplazó: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 fue reemplazado por un archivo en %2: la carpeta se conserva como %3 hasta que se responda a su eliminación</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 fue reemplazado por una carpeta en %2: el archivo se conserva como %3 hasta que se responda a su eliminación</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 recupera su nombre: una sincronización anterior se interrumpió mientras lo renombraba</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>No se tocó %1: una sincronización se interrumpió mientras renombraba un elemento de esta carpeta y dejó ese elemento con el nombre oculto %2. Devuélvale su nombre y vuelva a sincronizar.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>No se sincronizaron %1 y %2: los dos lados lo renombraron de forma distinta: elija un nombre.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizando caja fuerte %1 de %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>No se ha sincronizado ningún elemento</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>La reparación se completó correctamente.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>La sincronización terminó con errores.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>La sincronización se completó correctamente.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>No se pudo eliminar %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Confirmar eliminación</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado abajo se eliminará definitivamente. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 no se eliminó: su ruta pasa por un enlace o sale de la carpeta sincronizada</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Donde un archivo se modificó en ambos lados, o se modificó en uno y se eliminó en el otro, se conservan ambas versiones: la lista nombra cada archivo y la copia guardada a su lado.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>La sincronización terminó con conflictos.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>No se pudo guardar la respuesta No eliminar: la próxima sincronización volverá a preguntar</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>No realizado; la próxima sincronización lo intentará de nuevo:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>y %1 más, enumerados en la ventana</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Estado de sincronización de la caja fuerte %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementos que se copiarán de la caja fuerte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementos que se copiarán del disco a la caja fuerte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementos que se eliminarán del disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementos que se eliminarán de la caja fuerte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La caja fuerte está sincronizada</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 fue escrito por dos programas: la versión posterior conserva el nombre y la anterior se guarda a su lado como %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Elementos que, tras un bloqueo anterior, apuntaban a los mismos datos guardados que otro elemento de la bóveda: %1. Se conservan ambos, cada uno ahora con una copia propia.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Elementos que, tras un bloqueo anterior, apuntan a los mismos datos guardados que otro elemento de la bóveda: %1. Se conservan ambos; un cambio a través de uno se ve también en el otro. Copie ese archivo para darle datos propios.</translation>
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
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio total ocupado:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta completa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versión de la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio total ocupado:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta física completa:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir contraseña</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar caja fuerte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Pares de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Activar versiones</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>versiones</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Definir versiones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>No se pudo añadir el par de sincronización.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>No se pudo quitar el par de sincronización.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduzca una contraseña nueva para cifrar la clave:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>No se pudo definir la contraseña de la caja fuerte.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>¿Desea actualizar la caja fuerte a la versión más reciente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>No se pudo actualizar la caja fuerte.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciando la reparación del archivo de índice</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Cancelado: no se revisan los archivos almacenados restantes</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Entradas eliminadas: %1, elementos restaurados: %2, carpetas creadas: %3, archivos omitidos: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>No se pudo guardar el índice reparado. Los cambios se conservan y se volverán a guardar más tarde.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>No hay ninguna caja fuerte que reparar.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>La carpeta de la caja fuerte %1 falta, está vacía o no se puede leer: no se ha reparado nada.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>La caja fuerte no está cargada y su índice existe: inicie sesión en ella antes de repararla.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>No se pudieron guardar los últimos cambios de la caja fuerte: no se ha reparado nada.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>no está en el lugar que indica su nombre</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Índice de la carpeta %1 escrito de nuevo</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Se eliminó la entrada %1: falta su archivo almacenado</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>no se puede leer su cabecera</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>su nombre almacenado %1 no es una ruta segura</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>no se puede leer el índice de su carpeta %1</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>la ruta de su carpeta %1 pasa por un archivo</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Se creó la carpeta %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>Se restauró %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>Se restauró %1 como %2: el nombre ya estaba en uso</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>ya existe otra carpeta con la ruta %1</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>un archivo tiene el nombre de la carpeta %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Se creó la carpeta %1 a partir de su índice</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>Se omitió %1: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>La caja fuerte se cerró durante la reparación; se conserva lo reparado hasta entonces.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>La reparación ha terminado, pero se omitió %n archivo guardado: %1</numerusform>
            <numerusform>La reparación ha terminado, pero se omitieron %n archivos guardados: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Ni el índice de la caja fuerte ni los archivos guardados se abren con la clave de esta caja fuerte: no se reparó nada.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>El índice dañado %1 no se puede apartar: no se reparó nada.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>No se puede leer el índice %1: apartado como %2, reconstruido a partir de los archivos guardados</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Se eliminó el índice antiguo de la carpeta %1</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>sus datos guardados están truncados (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>El archivo de versión dañado %1 no se puede volver a escribir: no se reparó nada.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Faltaba el archivo de versión %1: se volvió a escribir</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>El archivo de versión %1 está dañado: apartado como %2, se volvió a escribir</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>no se pudo volver a escribir el archivo de claves dañado</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>El archivo de claves %1 no se puede leer: apartado como %2, se volvió a escribir con la clave de la caja fuerte</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>La reparación ha terminado, pero algunos cambios hechos en la caja fuerte después de %1 se perdieron con su diario dañado y no se pudieron recuperar.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 no se puede sincronizar con la caja fuerte: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>y %n más, cada uno nombrado arriba</numerusform>
            <numerusform>y %n más, cada uno nombrado arriba</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>sus datos almacenados son más largos que su registro (%1 de %2 bytes)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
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
        <translation>&lt;h3&gt;Contrato de licencia de usuario final de VYN Keepwell&lt;/h3&gt;
&lt;p&gt;Este contrato se celebra entre usted y VYN Security BV (el fabricante) y cubre el software VYN Keepwell, sus actualizaciones y su documentación (el software). Al marcar la casilla de abajo y continuar, lo acepta.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Licencia.&lt;/b&gt; El fabricante le concede una licencia personal, no exclusiva e intransferible para instalar y usar el software en los equipos y memorias USB que posea o controle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Sus datos.&lt;/b&gt; El software cifra sus archivos con claves derivadas de su contraseña. El fabricante nunca recibe su contraseña ni sus claves y no puede recuperar archivos si se pierde la contraseña. Guarde bien su contraseña y sus copias de seguridad.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Restricciones.&lt;/b&gt; No puede alquilar, arrendar ni sublicenciar el software, ni eliminar sus avisos. Partes del software son componentes de código abierto con licencias propias, que se indican con él; nada de lo aquí dispuesto limita sus derechos según esas licencias.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Actualizaciones.&lt;/b&gt; El software puede buscar actualizaciones, como se describe abajo, y solo las instala si usted lo acepta.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Sin garantía.&lt;/b&gt; El software se proporciona tal cual, sin garantía alguna, en la medida en que la ley lo permita. El fabricante no es responsable de la pérdida de datos ni de otros daños derivados de su uso, en la medida en que la ley lo permita.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Fin.&lt;/b&gt; Esta licencia termina si usted no la cumple; en ese caso debe eliminar el software.&lt;/p&gt;
&lt;p&gt;Preguntas: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Privacidad: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrato de licencia de usuario final estándar&lt;/h3&gt;&lt;p&gt;El contrato estándar de la familia de productos de VYN Security. Se aplica cuando un producto no incluye un contrato propio.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Búsqueda periódica de actualizaciones:&lt;/h4&gt;
&lt;p&gt;Esta aplicación se comunica periódicamente con un servidor de Internet para encontrar y descargar actualizaciones del software.&lt;/p&gt;
&lt;p&gt;Este comportamiento se puede desactivar en el diálogo de búsqueda de actualizaciones.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Este producto incluye software desarrollado por el OpenSSL Project para su uso en el OpenSSL Toolkit (https://www.openssl.org/). OpenSSL 3 se distribuye bajo la Apache License, versión 2.0 (en inglés):&lt;/p&gt;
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
        <translation>Acepto los términos de la licencia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lea atentamente el siguiente contrato de licencia</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrato de licencia de usuario final de la memoria USB&lt;/h3&gt;
&lt;p&gt;Este contrato se celebra entre usted y el fabricante de su memoria USB (el fabricante de la unidad) y cubre el software y los dispositivos que este suministra. Al marcar la casilla de abajo, lo acepta.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Uso.&lt;/b&gt; Puede usar el software suministrado en las memorias USB del fabricante de la unidad con dichas memorias, en equipos que posea o controle.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Sin garantía.&lt;/b&gt; El software se proporciona tal cual, en la medida en que la ley lo permita; la garantía del fabricante sobre el propio dispositivo no se ve afectada.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacidad.&lt;/b&gt; La forma en que el fabricante de la unidad trata los datos personales se explica en su declaración de privacidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>He leído y acepto el contrato de licencia y la &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;declaración de privacidad&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell para memorias USB&lt;/h3&gt;
&lt;p&gt;VYN Security BV concede a los usuarios de las memorias USB del fabricante de la unidad la licencia para usar el VYN Keepwell suministrado en ellas, sujeta al contrato del fabricante indicado arriba. Su contraseña y sus claves nunca salen de su equipo ni de su memoria USB.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre archivos a la ventana principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la ventana principal</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Pulse «Añadir archivos» para buscar y añadir archivos</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use Copia de seguridad para proteger sus datos contra pérdidas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
