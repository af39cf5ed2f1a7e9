<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. Alle Rechte vorbehalten.&lt;/p&gt;</translation>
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
        <translation>Tresor hinzufügen</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Der Tresor konnte vorher nicht gespeichert werden; die Sicherung enthält, was auf dem Datenträger war.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>Der Tresorschlüssel konnte nicht in der Sicherung versiegelt werden.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Der Ordner %1 der Sicherung kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>Die Sicherung enthält eine Verknüpfung, %1, der eine Wiederherstellung niemals folgt.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>Die Sicherung enthält %1, das weder eine Datei noch ein Ordner ist.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>Der Sicherungsordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>Der freie Speicherplatz von %1 kann nicht ermittelt werden: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Die Wiederherstellung dieser Sicherung benötigt %1, auf dem Laufwerk des Tresors sind aber nur %2 frei.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>Die gespeicherten Daten von %1 fehlen.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>Die gespeicherten Daten von %1 sind keine Datei.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>Die gespeicherten Daten von %1 sind zu kurz für ihren Kopf.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>Die gespeicherten Daten von %1 sind kürzer als ihr Eintrag angibt.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>Die gespeicherten Daten von %1 haben einen beschädigten Kopf.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>Der Ordnerindex von %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>seine gespeicherten Daten sind eine Verknüpfung</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>seine gespeicherten Daten sind ein Ordner</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>seine gespeicherten Daten sind weder eine Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 konnte nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 des Tresors</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>ein Ordnerindex, den kein Ordner des Tresors nennt</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>gespeicherte Daten, die keine Datei des Tresors nennt</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>der Ordnerindex von %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>eine frühere Version von %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Die Änderungen des Tresors hielten für das Ende seiner Sicherung nicht an. Versuchen Sie es erneut, wenn er weniger beschäftigt ist.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Die letzten Änderungen des Tresors konnten nicht in sein Journal geschrieben werden, daher konnte die Sicherung sie nicht übernehmen. Schaffen Sie Platz auf dem Laufwerk des Tresors und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>Die Sicherung von %1 ist unvollständig.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Vor %n Tag</numerusform>
            <numerusform>Vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>Die Sicherung von %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>Der Tresor ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort ein:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>Ein guter Hinweis erinnert Sie an Ihr Passwort, ohne es anderen zu verraten. Notieren Sie etwas, das nur Sie mit dem Passwort verbinden.

Zum Beispiel könnte der Hinweis für das Passwort „Rover#2009“ lauten: „mein erster Hund und das Jahr, in dem er zu uns kam“.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>%1 ist ein Link oder hat einen zweiten Namen und kann daher zu einer anderen Datei führen.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 ist keine normale Datei (dort steht eine FIFO, ein Gerät oder ein Ordner).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 gehört einem anderen Konto.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2). Stellen Sie sicher, dass Sie in Ihren Benutzerordner schreiben können, sperren Sie dann und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 ist eine Verknüpfung, kein eigener Ordner.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 gehört einem anderen Konto.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 ist kein eigener Ordner.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Verschieben oder entfernen Sie es, sperren Sie dann und melden Sie sich erneut an: Die Tresore werden dann dort angezeigt.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Zugangsdaten werden nur über https gesendet</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Die Verbindung zum Server hat das Zeitlimit überschritten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier angelegt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 läuft bereits.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>Der Tresor „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>Es ist keine Standardanwendung zum Öffnen des Dokuments [%1] festgelegt</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Er befindet sich vielleicht auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde von Hand entfernt. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits eine Datei mit diesem Namen. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Diese Elemente konnten nicht kopiert oder verschoben werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1 kann nicht kopiert oder ausgeschnitten werden: sein Pfad enthält das Zeichen „|“.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 enthält bereits eine Datei namens &apos;%2&apos;. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise lässt das Dateisystem des USB-Sticks dies nicht zu, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei &apos;%1&apos;. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Wählen Sie einen Ordner, in den die Datei(en) entschlüsselt werden:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kann einige der ausgewählten Elemente nicht entschlüsseln.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann im angegebenen Pfad keinen Ordner anlegen.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien wurden entschlüsselt nach: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>Der Ordner %1 kann nicht in sich selbst kopiert oder verschoben werden.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Geben Sie einen neuen Namen ein:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie möchten den Tresor [%1] löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner anlegen.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordnername %1 enthält Zeichen, die nicht auf allen Plattformen erlaubt sind.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit diesem Namen existiert bereits. Geben Sie einen anderen Namen ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateierweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit diesem Namen existiert bereits. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Einrichtung</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann die Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Passwort ist nicht richtig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die Höchstzahl von 10 Anmeldeversuchen überschritten. Warten Sie 1 Minute, bevor Sie sich erneut anmelden.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Tresorliste (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem USB-Stick fehlt. Möchten Sie einen neuen anlegen?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Kurzanleitung</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Er befindet sich vielleicht auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde von Hand entfernt.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Der Speicherort des Tresors ist erreichbar, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, ihn zu reparieren?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Optionen</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Die Optionen gelten ab sofort, konnten aber nicht in der Einstellungsdatei gespeichert werden; beim Beenden des Programms gehen sie verloren.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Passwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Das Passwort konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>Das Passwort wurde geändert, aber die Schlüsseldateien dieser Tresore konnten nicht aktualisiert werden: %1. Werden sie erneut hinzugefügt, öffnen sie sich weiter mit dem alten Passwort.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Ihr Passwort wurde geändert.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Passwort ist abgelaufen. Für höchste Sicherheit sollten Sie Ihr Passwort regelmäßig ändern. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Bitte warten Sie, bis der Suchindex aufgebaut ist...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Die Tresorliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>%1 von %2 auf dem Datenträger frei (%3 % belegt)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Ordnereigenschaften</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Tresoreigenschaften</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Wählen Sie einen Speicherort für den neuen Tresor:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>Der ausgewählte Ordner enthält bereits einen Tresor. Öffnen Sie ihn mit „Vorhandenen Tresor hinzufügen“.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ein Tresor mit diesem Namen existiert bereits. Geben Sie einen anderen Namen ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Die Tresorstruktur kann nicht in „%1“ geschrieben werden. Stellen Sie sicher, dass Sie in diesen Ordner schreiben dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Wählen Sie den Ordner Ihres vorhandenen Tresors:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Der ausgewählte Ordner enthält keinen Tresor.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Ein Tresor mit diesem Namen existiert bereits. Geben Sie einen anderen Namen ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ein Tresor mit diesem Namen existiert bereits.
Bitte geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Neuen Tresor anlegen</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Ihre Tresore können nicht als Ordner in „Meine Tresore“ angezeigt werden; in diesem Fenster lassen sie sich weiterhin öffnen.

Der Grund: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Tresor beschädigt!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Der Tresor ist beschädigt. Möchten Sie jetzt versuchen, ihn zu reparieren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Jetzt reparieren</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Später reparieren</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verwaiste Dateien entfernen</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortfahren, weil das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf OK, um %1 zu beenden</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Löschen bestätigen</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Suche nach Updates... bitte warten</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-Einstellungen</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update wird heruntergeladen...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>Die Adresse des Pakets ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>Die Adresse des Pakets nennt keine gültige Datei.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Die Paketdatei ist verloren gegangen.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>Der Server hat auf eine Adresse ohne https umgeleitet: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>Der Server hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>Das heruntergeladene Paket konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Anwendung konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und startet neu.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Das Update-Programm konnte die Berechtigungen nicht setzen.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Das Update-Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Liste der zu synchronisierenden Dateien wird ermittelt...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Wählen Sie einen Ordner, mit dem dieser Ordner synchronisiert wird:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Wird gesichert...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Die Sicherung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsort gibt es keine Sicherungsdatei</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Protokollierung aktiviert, aber die Protokolldatei kann hier nicht angelegt werden:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Das Programm wird gesperrt, sobald die laufende Sicherung oder Wiederherstellung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>Diese Kopie von VYN Keepwell wurde ohne Update-Schlüssel erstellt und kann daher kein heruntergeladenes Paket prüfen. Updates und portable Kopien sind in ihr nicht verfügbar.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>Der Index des Tresors %1 ist beschädigt und kann nicht gelesen werden, daher kann der Tresor nicht geöffnet werden. Möchten Sie ihn jetzt reparieren? Der beschädigte Index wird neben den Dateien des Tresors aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>Die Datei %1 wurde nicht gespeichert: ihre gespeicherten Daten im Tresor sind gekürzt oder beschädigt und können nicht vollständig gelesen werden. Für sie wurde nichts geschrieben. Stellen Sie den Tresor aus einer Sicherung wieder her, um die ganze Datei zurückzubekommen.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Die Tresorliste konnte nicht gelesen werden: sie ist beschädigt. Sie wurde als %1 beiseitegelegt, und eine leere Liste hat ihren Platz eingenommen. Ihre Tresore selbst wurden nicht verändert: fügen Sie jeden von ihnen mit „Vorhandenen Tresor hinzufügen“ erneut hinzu.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Die Schlüsseldatei %1 dieses Tresors ist beschädigt und kann nicht gelesen werden, daher öffnet hier kein Passwort den Tresor. Stellen Sie den Tresor mit „Tresordaten wiederherstellen“ aus einer Sicherung wieder her, oder führen Sie dort, wo der Tresor noch aufgeführt ist und sich öffnet, „Tresor reparieren“ in seinen Eigenschaften aus: die Reparatur schreibt die Schlüsseldatei neu.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>Der Tresor lässt sich mit diesem Passwort nicht öffnen. Wenn das Passwort richtig ist, ist seine Schlüsseldatei %1 möglicherweise beschädigt: stellen Sie den Tresor aus einer Sicherung wieder her, oder reparieren Sie ihn dort, wo er noch aufgeführt ist. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>Der Tresor „%1“ kann nicht gespeichert werden, weil das Laufwerk, auf dem er liegt, voll ist.

Schaffen Sie auf diesem Laufwerk außerhalb des Tresors Platz (der Tresor liegt in %2), zum Beispiel indem Sie andere Dateien, die Sie nicht mehr brauchen, löschen oder verschieben: Im Tresor gelöschte Dateien geben ihren Platz erst frei, wenn er gespeichert ist. Der Tresor wird gespeichert, sobald Platz ist; bis dahin bleiben Ihre letzten Änderungen nur erhalten, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>Der Ordner %1 des Tresors %2 ist beschädigt: sein Index kann nicht gelesen werden, daher werden seine Dateien nicht angezeigt. Möchten Sie jetzt versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>Die Versionsdatei des Tresors %1 ist beschädigt, daher kann der Tresor nicht geöffnet werden. Möchten Sie sie jetzt reparieren? Die Reparatur schreibt sie aus dem Index des Tresors neu; die beschädigte Datei bleibt neben den Dateien des Tresors erhalten.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>Der Index des Tresors %1 fehlt, daher kann der Tresor nicht geöffnet werden. Möchten Sie ihn jetzt reparieren? Die Reparatur baut ihn aus den gespeicherten Dateien des Tresors neu auf.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>Die Änderungen am Tresor %1 nach %2 konnten nicht alle zurückgelesen werden: sein Journal ist beschädigt. Die Änderungen vor dem beschädigten Teil wurden behalten; die späteren sind verloren. Prüfen Sie die Dateien, die Sie seitdem geändert haben. Das beschädigte Journal bleibt neben den Dateien des Tresors erhalten.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>Nicht verfügbar, solange VYN Keepwell von einem USB-Stick läuft.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Nicht verfügbar: Diese Kopie von VYN Keepwell wurde ohne Update-Schlüssel erstellt und kann daher keine geprüfte Kopie des Programms auf einen USB-Stick bringen.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Schließen Sie einen USB-Stick an, um ihn einzurichten.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Warten, bis die Synchronisierung angehalten hat...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>Der Tresor in %1 kann nicht verwendet werden: seine Datei %2 ist beschädigt. Der Ordner bleibt unverändert. Stellen Sie den Tresor mit „Tresordaten wiederherstellen“ aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Die Tresorliste %1 ist beschädigt: Sie kann nicht gelesen und Ihr Passwort nicht an ihr geprüft werden. Sie können sie beiseitelegen und mit einer leeren Liste beginnen. Das Passwort, das Sie als Nächstes eingeben, wird dann Ihr Anmeldepasswort, und Sie fügen Ihre Tresore mit „Vorhandenen Tresor hinzufügen“ wieder hinzu, das das eigene Passwort jedes Tresors prüft.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Mit leerer Liste beginnen</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Geben Sie das Passwort noch einmal ein. Es wird Ihr Anmeldepasswort:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden (Zugriff verweigert). Bitten Sie seinen Besitzer um Zugriff, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>Die beiden Passwörter stimmen nicht überein. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 gehört einem anderen Konto.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Andere Konten können %1 ändern.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 ist eine Verknüpfung oder keine gewöhnliche Datei und kein gewöhnlicher Ordner.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>Die Einstellungen in %1 werden nicht verwendet: %2

Stattdessen wird Ihr eigener Einstellungsordner verwendet:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>sein Name enthält ein Zeichen, das nicht auf allen Plattformen erlaubt ist (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>sein Name ist länger, als der Datenträger erlaubt (255 Byte)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>sein Ordnerindex ist beschädigt und kann nicht gelesen werden; reparieren Sie den Tresor (Tresoreigenschaften, „Tresor reparieren“)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Diese ausgewählten Elemente wurden nicht in %1 gespeichert:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Änderungen aufbewahren in</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, bevor sie vollständig war. Der Tresor blieb, wie er vor der Wiederherstellung war; stellen Sie ihn erneut wieder her, wenn Sie das weiterhin möchten.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen. Der Tresor, wie er vor der Wiederherstellung war, ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, und die wiederhergestellte Kopie ist nicht vollständig. Der Tresor wurde so zurückgesetzt, wie er vor der Wiederherstellung war.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, und die wiederhergestellte Kopie ist nicht vollständig. Der Tresor, wie er vor der Wiederherstellung war, ist in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, nachdem die wiederhergestellte Kopie den Platz des Tresors eingenommen hatte. Die Wiederherstellung wurde abgeschlossen: Der Tresor enthält die Daten der Sicherung.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, nachdem die wiederhergestellte Kopie den Platz des Tresors eingenommen hatte. Die Wiederherstellung wurde abgeschlossen, aber der alte Ordner des Tresors %2 konnte nicht entfernt werden: Entfernen Sie ihn selbst, sobald Sie den Tresor geprüft haben.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>Der Ordner „%1“ enthält einen unfertigen neuen Tresor: Seine Erstellung wurde abgebrochen, bevor sein Schlüssel gespeichert war, und er enthält keine Dateien. Den neuen Tresor darin erneut anlegen?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>Der Ordner „%1“ enthält einen unfertigen neuen Tresor: Seine Erstellung wurde abgebrochen, bevor sein Schlüssel gespeichert war, daher kann er nicht geöffnet werden. Er enthält keine Dateien; legen Sie den Tresor mit „Neuer Tresor“ in diesem Ordner erneut an.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>Der Name ist zu lang. Ein Name darf höchstens 255 Bytes haben; Buchstaben außer einfachen lateinischen belegen je zwei bis vier Bytes.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>Der Tresor %1 liegt auf einem schreibgeschützten Laufwerk, daher kann darin nichts geändert werden.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>Die Sperre hat das Verschlüsseln von Dateien in %1 vor dem Ende angehalten: Die Dateien, die noch nicht im Tresor waren, fehlen. Fügen Sie sie erneut hinzu.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Nur Dateien und Ordner können in einen Tresor verschlüsselt werden. Ausgelassen wurden:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>Die Sperre hat das Speichern von Dateien nach %1 vor dem Ende angehalten: Die Dateien, die dort noch nicht gespeichert waren, fehlen. Speichern Sie sie erneut.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Aufbewahrte Kopie öffnen</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Durch die Fassung im Tresor ersetzen</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Ein anderes Programm hat den Ordner %1 gespeichert, und sein Index kann hier nicht gelesen werden: Er ist beschädigt oder wurde mit einem anderen Schlüssel geschrieben. Nichts wurde darüber geschrieben. Die hier in diesem Ordner gemachten Änderungen sind noch nicht gespeichert; alle anderen Änderungen werden wie gewohnt gespeichert.

Der Ordner wird bei jedem Speichern erneut versucht. Bleibt es so, speichern Sie die geänderten Dateien dieses Ordners aus dem Tresor heraus (Datei(en) speichern unter) und reparieren Sie den Tresor (Tresoreigenschaften, „Tresor reparieren“).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisierung</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kann nicht mit dem Tresor synchronisiert werden: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>Eine Wiederherstellung des Tresors „%1“ wurde abgeschlossen, aber das Entfernen des alten Tresorordners wurde abgebrochen. Dieses Entfernen ist jetzt abgeschlossen; der Tresor enthält die Daten der Sicherung.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Die Tresorliste %1 fehlt, daher kann Ihr Passwort nicht an ihr geprüft werden. Sie können mit einer leeren Liste beginnen. Das Passwort, das Sie als Nächstes eingeben, wird dann Ihr Anmeldepasswort, und Sie fügen Ihre Tresore mit „Vorhandenen Tresor hinzufügen“ wieder hinzu, das das eigene Passwort jedes Tresors prüft.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>In %1 wurde eine leere Tresorliste unter dem eingegebenen Passwort angelegt. Ihre Tresore selbst wurden nicht angetastet: Fügen Sie jeden mit „Vorhandenen Tresor hinzufügen“ wieder hinzu.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Diese Tresore konnten nicht gelesen und daher nicht geöffnet werden:

%1

Prüfen Sie, ob jeder Ordner vorhanden ist und Sie ihn öffnen dürfen, sperren Sie dann und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>„%1“ in %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>Die neue Tresorliste wurde gespeichert, aber der Datenträger konnte es nicht bestätigen.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>Das Datum dieser Änderung konnte nicht in den Einstellungen gespeichert werden: Nach dem nächsten Programmstart zählt die Erinnerung, Ihr Passwort zu ändern, ab Ihrer früheren Änderung.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>es konnte nicht gelesen werden: %1 Speichern Sie es später erneut.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>Das Löschen wurde nach %1 von %2 Elementen abgebrochen. Die übrigen blieben unverändert.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Diese Namen sind kein gültiges UTF-8, was jeder Name in einem Tresor sein muss, und wurden ausgelassen; benennen Sie sie um und fügen Sie sie erneut hinzu:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>Eine Wiederherstellung des Tresors &quot;%1&quot; in seinen Ordner wurde abgebrochen, während sie die Dateien des Tresors verschob. Die Dateien des Tresors von vor der Wiederherstellung liegen in %2: Prüfen Sie den Tresor und verschieben Sie von dort zurück, was ihm fehlt.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>Die Tresorliste wurde gespeichert, aber der Datenträger konnte es nicht bestätigen.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Ein anderes Programm hat dieselben Elemente des Tresors %1 geändert wie dieses Programm. Nichts ging verloren:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>Die Wiederherstellung eines Tresors wurde abgebrochen, aber die Notiz des Programms dazu konnte nicht gelesen werden (aufbewahrt als %1). Wenn ein Tresor fehlt, den Sie wiederhergestellt haben, stellen Sie ihn erneut wieder her.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; nach %2 wurde abgeschlossen, aber das Programm wurde beendet, bevor es das vermerken konnte. Der Tresor enthält die Daten der Sicherung.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; nach %2 wurde abgebrochen, bevor sie vollständig war. Nichts davon wurde behalten; stellen Sie ihn erneut wieder her, wenn Sie das weiterhin möchten.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Einige der Änderungen konnten nicht in %1 abgelegt werden; sie bleiben, wo sie sind:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Änderungen, die seit dem letzten Speichern in diesem Tresor vorgenommen wurden, sind nicht auf seinem Laufwerk und können verloren gehen, wenn Sie das Programm jetzt beenden.

Um sie zu behalten, wählen Sie „Zurück“, schaffen Sie Platz auf dem Laufwerk oder prüfen Sie, ob es angeschlossen ist und beschrieben werden kann, und wählen Sie dann erneut „Beenden“.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Änderungen, die seit dem letzten Speichern in diesem Tresor vorgenommen wurden, sind nicht auf seinem Laufwerk und können verloren gehen, wenn das Update jetzt installiert wird.

Um sie zu behalten, wählen Sie „Zurück“: Das Update wird dann nicht installiert. Schaffen Sie Platz auf dem Laufwerk oder prüfen Sie, ob es angeschlossen ist und beschrieben werden kann, und installieren Sie das Update dann erneut.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Änderungen, die seit dem letzten Speichern in diesem Tresor vorgenommen wurden, sind nicht auf seinem Laufwerk und können verloren gehen.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>Der Tresor „%1“ kann nicht gespeichert werden: %2 kann nicht geschrieben werden.

Prüfen Sie, ob das Laufwerk angeschlossen ist und beschrieben werden kann. Der Tresor wird gespeichert, sobald das möglich ist; bis dahin bleiben Ihre letzten Änderungen nur erhalten, solange das Programm läuft.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>Die Wiederherstellung des Tresors &quot;%1&quot; wurde abgebrochen, bevor sie vollständig war. Was sie in %2 hinterlassen hat, wurde nicht entfernt, da nicht sicher ist, dass der Ordner noch ihr eigener ist; der Tresor steht nicht in Ihrer Liste. Prüfen Sie diesen Ordner, entfernen Sie ihn, wenn er nichts von Ihnen enthält, und stellen Sie den Tresor erneut wieder her, wenn Sie das weiterhin möchten.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>Die Datei %1 kann nicht hinzugefügt werden: Das Laufwerk %2, auf dem der Tresor liegt, ist voll oder hätte danach weniger Platz, als der Tresor zum Speichern seiner Änderungen braucht.

Schaffen Sie Platz auf diesem Laufwerk, zum Beispiel indem Sie Dateien löschen, die Sie nicht mehr brauchen, und fügen Sie die Datei dann erneut hinzu.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 wurde gerade über den Ordner in My Vaults geschrieben, als der Tresor gesperrt wurde: prüfen Sie, ob die Datei vollständig ist.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>Der Einstellungsordner enthält eine Notiz einer Wiederherstellung, die nicht die Prüfsumme dieses Programms trägt; sie wurde also womöglich nicht von diesem Programm geschrieben (aufbewahrt als %1). Nichts, was sie nennt, wurde verschoben oder entfernt. Falls ein wiederhergestellter Tresor fehlt, stellen Sie ihn erneut wieder her.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Der Archivlauf des Tresors %1 wurde übersprungen: Der Tresor wird von einer anderen Kopie des Programms geändert.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>Das neue Kennwort ist dasselbe wie Ihr aktuelles Kennwort, daher wurde Ihr Kennwort nicht geändert. Bitte geben Sie ein anderes neues Kennwort ein.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>Die Synchronisierung des Tresors %1 wurde übersprungen: Der Tresor wird von einer anderen Kopie des Programms geändert.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>Der Tresor %1 wird mit dem Ordner %2 auf diesem Computer synchronisiert, eine Verknüpfung aus der Zeit, bevor diese Version die von Ihnen gewählten Ordner festhielt. Seine Dateien werden unverschlüsselt dorthin kopiert. %3

Möchten Sie den Tresor mit %2 synchronisieren?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Das Paket ist größer als die %1 MiB, die ein Update haben darf, daher wurde es nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>Der Ordner „%1“ liegt im Ordner des Tresors %2, daher kann dort kein Tresor angelegt werden. Wählen Sie einen Ordner außerhalb davon.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Eine andere Kopie des Programms ändert den Tresor %1: Er ist hier schreibgeschützt geöffnet, bis diese Kopie ihn schließt.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>Der Tresor %1 kann hier wieder geändert werden: Die andere Kopie des Programms hat ihn geschlossen.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>Das Laufwerk des Tresors %1 unterstützt keine Sperren, daher kann dieses Programm andere Programme nicht daran hindern, den Tresor gleichzeitig zu ändern. Tut eines das, werden seine Änderungen möglicherweise als Konfliktkopien daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>Der Tresor %1 ist schreibgeschützt geöffnet: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, sein Kopf kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>Der Tresor %1 enthält gespeicherte Daten, die kein Index nennt, insgesamt %2: was ein Speichern, das nicht geschrieben werden konnte, oder ein Programm, das vor dem Speichern beendet wurde, auf dem Laufwerk zurückgelassen hat.

%3

Sollen sie unter den Namen, unter denen sie gespeichert wurden, wieder in den Tresor aufgenommen werden, oder sollen sie entfernt werden, um ihren Platz auf dem Laufwerk freizugeben? Mit „Später“ bleiben sie, wie sie sind, und Sie werden bei der nächsten Anmeldung erneut gefragt.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>%1 der %2 gespeicherten Dateien wurden entfernt; die anderen werden inzwischen wieder vom Tresor genannt oder wurden seitdem geändert und wurden behalten.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Eine andere Kopie des Programms ändert den Tresor %1. Er ist hier schreibgeschützt geöffnet, bis diese Kopie ihn schließt.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Eine andere Kopie des Programms (auf %1, seit %2) ändert den Tresor %3. Er ist hier schreibgeschützt geöffnet, bis diese Kopie ihn schließt.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>Der Tresor „%1“ ist mit den Änderungen geöffnet, die er nicht speichern konnte, aber sein Ordner %2 kann nicht gelesen werden: %3

Prüfen Sie, ob der Ordner vorhanden ist und ob Sie ihn öffnen dürfen: Die Änderungen werden gespeichert, sobald er beschrieben werden kann. Beenden Sie das Programm bis dahin nicht.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>Der Tresor „%1“ kann nicht geöffnet werden: Eine seiner Sperrdateien gehört nicht diesem Programm. %2

Entfernen Sie sie aus dem Ordner des Tresors %3, sperren Sie dann und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 kann nicht starten: Seine Sperrdatei ist nicht seine eigene. %2

Entfernen Sie sie und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>Die Tresorliste %1 wurde während der Sperre des Fensters durch eine andere Datei ersetzt, und diese Datei konnte nicht beiseitegelegt werden, daher wurde die Liste nicht neu geschrieben. Ihre Tresore sind wie zuvor geöffnet; schaffen Sie Platz oder prüfen Sie den Ordner, sperren Sie dann und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>Die Tresorliste %1 fehlte, während das Fenster gesperrt war.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>Die Tresorliste %1 wurde während der Sperre des Fensters durch eine andere Datei ersetzt; diese Datei wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Sie konnte aus der Liste, die dieses Programm hält, nicht neu geschrieben werden. Ihre Tresore sind wie zuvor geöffnet; beenden Sie das Programm nicht, bevor die Liste gespeichert ist (sperren Sie und melden Sie sich erneut an).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Sie wurde aus der Liste, die dieses Programm hält, neu geschrieben, mit jedem Tresor, den Sie vor der Sperre hatten.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>Die Sperrdatei des Tresors %1 oder sein Ordner wurde entfernt oder ersetzt, während dieses Programm den Tresor änderte. Hier wird nichts mehr in ihn geschrieben, bis dieses Programm seine Sperre wieder hält; was es zuvor gespeichert hat, bleibt erhalten. Wenn eine andere Kopie des Programms den Tresor jetzt geöffnet hat, schließen Sie ihn in einer der beiden.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>Der Einstellungsordner enthält eine Notiz zu einer Wiederherstellung, die dieses Programm bereits abgeschlossen hat; jemand hat sie also zurückgelegt (aufbewahrt als %1). Nichts, was sie nennt, wurde verschoben oder entfernt.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Neben oder in dem Tresor &quot;%1&quot; liegt ein Ordner, der wie die Ordner benannt ist, in die eine Wiederherstellung kopiert, aber keine Wiederherstellung dieses Programms hat ihn vermerkt:

%2

Er wurde so belassen, wie er ist. Prüfen Sie ihn selbst und entfernen Sie ihn, sobald Sie wissen, dass er nichts enthält, was Sie brauchen.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Das Laufwerk des Tresors &quot;%1&quot; wurde entfernt, während der Tresor geöffnet war. In den Tresor wird nichts mehr geschrieben, und die noch nicht gespeicherten Änderungen bleiben in diesem Programm erhalten: Schließen Sie das Laufwerk wieder an, dann werden sie darauf gespeichert. Beenden Sie das Programm bis dahin nicht.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Das Passwort wurde geändert. Die Schlüsseldateien dieser Tresore bleiben vorerst unverändert, da eine andere Kopie des Programms sie schreibt: %1. Jede folgt dem neuen Passwort, sobald dieses Programm den Tresor wieder schreibt.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Die Notizen des Programms zu früheren Wiederherstellungen konnten nicht unter dem neuen Passwort geschrieben werden. Bis wieder eine Wiederherstellung abgeschlossen ist, wird eine abgebrochene Wiederherstellung beim nächsten Start nicht fertiggestellt: Ihre Notiz wird beiseitegelegt und Ihnen genannt, und nichts, was sie nennt, wird verschoben oder entfernt.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Dieses Programm schreibt den Tresor %1 wieder, aber seine Schlüsseldatei %2 konnte nicht auf Ihr aktuelles Passwort umgestellt werden: Sie öffnet sich weiterhin mit Ihrem früheren. Bei Ihrer nächsten Anmeldung wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>Neben oder im Tresor „%1“ liegt ein Ordner mit dem Namen, den eine Wiederherstellung dem beiseitegelegten Ordner gibt, aber keine Wiederherstellung dieses Programms hat ihn vermerkt:

%2

Er wurde gelassen, wie er ist, und nichts daraus wurde in den Tresor übernommen. Prüfen Sie ihn selbst und entfernen Sie ihn, sobald Sie wissen, dass er nichts enthält, was Sie brauchen.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Der Ordner %2 des Tresors &quot;%1&quot; wurde durch den Ordner eines anderen Tresors ersetzt, während der Tresor geöffnet war. Von &quot;%1&quot; wird dort nichts geschrieben, und seine noch nicht gespeicherten Änderungen bleiben in diesem Programm erhalten: Legen Sie den eigenen Ordner des Tresors wieder unter %2 ab, dann werden sie darin gespeichert. Beenden Sie das Programm bis dahin nicht.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>Der Ordner %2 des Tresors &quot;%1&quot; wurde durch eine andere Kopie des Tresors ersetzt, während der Tresor geöffnet war. In diese Kopie wird nichts geschrieben, und die noch nicht gespeicherten Änderungen bleiben in diesem Programm erhalten: Legen Sie den Ordner, aus dem der Tresor geöffnet wurde, wieder unter %2 ab, dann werden sie darin gespeichert. Beenden Sie das Programm bis dahin nicht.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Ein anderes Programm hat dieselben Elemente des Tresors %1 geändert wie dieses Programm und schreibt den Tresor jetzt. Die hier erstellten Versionen werden nur in diesem Programm aufbewahrt, bis es den Tresor wieder schreibt; beenden Sie das Programm deshalb nicht vorher:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>Die gespeicherten Daten dieser Dateien des Tresors %1 enthalten nicht, was ihre Einträge angeben: Sie wurden außerhalb dieses Programms geändert oder gekürzt. Jede Datei wird gelesen, so weit ihre gespeicherten Daten reichen, und ihr Eintrag bleibt erhalten. Stellen Sie diese Dateien aus einer Sicherung wieder her:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>Der Tresor %1 kann hier wieder geändert werden: Sein Ordner und seine Sperrdatei sind wieder an ihrem Platz, und dieses Programm hält die Sperre erneut.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>Der Tresor %1 kann hier wieder geändert werden: Dieses Programm hält jetzt seine Sperre.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Bis dieses Programm den Tresor wieder schreibt, werden die hier gemachten Änderungen nur aufbewahrt, solange es läuft.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Eine andere Kopie des Programms hat den Tresor %1 übernommen, während dieses Programm angehalten war oder seine Sperre verloren hatte, und ändert ihn jetzt. Die hier gemachten, noch nicht gespeicherten Änderungen werden in diesem Programm aufbewahrt, solange es läuft, und gespeichert, sobald es den Tresor wieder schreibt (wenn die andere Kopie ihn schließt). Bis dahin ist der Tresor hier schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>Der Tresor %1 wird von zwei Orten aus verwendet, deren Sperren einander nicht erreichen: Eine andere Kopie des Programms (auf %2, seit %3) hält ihn ebenfalls. Er ist hier schreibgeschützt geöffnet und dort ebenso. Dies wird alle paar Sekunden erneut geprüft: Sobald nur noch einer von beiden ihn hält, schreibt dieser ihn wieder. Um das zu erreichen, schließen Sie ihn an einem der beiden Orte (melden Sie sich dort ab).</translation>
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
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Sync-Partner hinzufügen</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Tresordaten sichern</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online-Hilfe...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Meine Tresore</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Neues Flash-Laufwerk</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Tresordaten wiederherstellen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Datei(en) speichern unter</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Frühere Versionen anzeigen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Sync-Status</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache wählen]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>Datei wird kopiert...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Elemente werden verschoben...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Element wird kopiert...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Element wird verschoben...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; kann nicht nach &apos;%2&apos; verschoben werden!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dateiverweis löschen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meine geschützten Dateien</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Bitte verwenden Sie lateinische Buchstaben</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ungültiger Name des aktuellen Elements.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ungültiger Klassenname im Archiv.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Hier eine Datei hinzufügen oder einen Ordner anlegen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits ein Element mit diesem Namen. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; konnte nicht nach &apos;%2&apos; verschoben werden!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; konnte nicht nach &apos;%2&apos; kopiert werden!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Der Ordner %1 ist beschädigt: Sein Index kann nicht gelesen werden. Es kann nichts hineingelegt werden, bis der Tresor repariert ist (Tresoreigenschaften, „Tresor reparieren“).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>Der Tresor %1 wurde gelöscht, aber seine beschädigten Ordner konnten nicht gelesen werden: %2. Die für sie gespeicherten Dateien wurden in %3 belassen.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Dieser Ordner ist beschädigt: sein Index kann nicht gelesen werden. Reparieren Sie den Tresor, um seine Dateien zurückzuholen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>„%1“ in %2 wurde von einem anderen Programm und hier geändert: Die Fassung des anderen Programms bleibt als „%1“, die hier gemachte als „%3“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>„%1“ in %2, hier entfernt, wurde von einem anderen Programm geändert: Seine Fassung bleibt erhalten.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>Der Ordner „%1“ in %2 wurde von einem anderen Programm in „%3“ umbenannt: Dieser Name bleibt, der hier gegebene Name „%1“ nicht. Nichts darin geht verloren.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Ein anderes Programm hat in %2 ebenfalls ein Element namens „%1“ gespeichert: Es behält den Namen, das hier gemachte bleibt als „%3“.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Das System nannte diesen Grund: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 ist nicht die Sperrdatei des Programms (%2), daher wird von diesem Tresor hier nichts geschrieben.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>ein Link oder keine normale Datei</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>sie hat weitere Namen</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Sie nennt das Programm auf %1, seit %2, als ihren Inhaber. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Nur die Konten der Gruppe des Tresorordners können den Tresor gemeinsam nutzen: Sobald keine Kopie des Programms den Tresor geöffnet hat, kann das Konto, dem die Datei gehört, sie entfernen, und das nächste Laden legt sie für die Gruppe neu an.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 kann hier nicht verwendet werden (%2), daher wird hier nichts von diesem Tresor geschrieben.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Dies wird alle paar Sekunden erneut geprüft: Sobald es verschoben oder entfernt ist, legt das Programm dort seine Sperrdatei an und schreibt den Tresor wieder.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Der Assistent führt Sie durch die Einrichtung eines neuen eigenständigen USB-Sticks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Wählen Sie unten ein USB-Laufwerk aus der Liste </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell lädt Daten herunter und kopiert sie, um Ihren USB-Stick mobil einsetzbar zu machen. Das kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installationsdateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Das Gerät wurde erfolgreich eingerichtet!

Sie können den Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Dieser USB-Stick ist bereits eingerichtet. Wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Diese Dateien konnten nicht auf den USB-Stick geschrieben werden:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Die Tresorliste konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Automatische Sperre</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Sperre nach Minuten:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = keine Sperre</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Passwortablauf</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf nach Tagen:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselung:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 Bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 Bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 Bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 Bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Speicherort der Sicherungen</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Alte Sicherungen automatisch entfernen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufbewahrter Sicherungen:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Einbindung</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Einbindungsort</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Favoritenordner</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Mit dieser Option kann für einzelne Tresore ein eigenes Passwort festgelegt werden.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Eigene Tresorpasswörter erlauben</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Wenn aktiviert, startet die Anwendung bei jeder Anmeldung</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Diese Schaltfläche löscht das gespeicherte Passwort, das auf der Anmeldeseite angeboten wird</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>gespeichertes Passwort löschen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Auf diesem System werden Tresore nicht mit einem Laufwerksbuchstaben eingebunden: Mit dieser Wahl öffnen sie sich nur in diesem Fenster. Sie gilt ab der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>Der neue Einbindungsort gilt ab der nächsten Anmeldung.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Tresordaten sichern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Tresor hinzufügen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Willkommen beim Wiederherstellungsassistenten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Der Assistent führt Sie durch die Wiederherstellung Ihrer Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Wählen Sie den Ort, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie die Sicherung, die wiederhergestellt werden soll, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Schlüssel der ausgewählten Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Die Sicherung enthält eine Kopie des Schlüssels, die durch ein Passwort geschützt ist.&lt;/p&gt;&lt;p&gt;Geben Sie das Passwort ein, das beim Erstellen der Sicherung galt, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das eingegebene Passwort ist falsch. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte gehen Sie zurück und versuchen Sie es erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit „Wiederherstellen“ ersetzen Sie alle Daten des ausgewählten Tresors durch die Daten der Sicherung.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten der Sicherung werden wiederhergestellt.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es gibt keine weiteren Sicherungsdateien.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Daten wurden erfolgreich wiederhergestellt!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können den Assistenten jetzt schließen und auf die Daten zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wiederherzustellenden Tresor auswählen</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>Der in dieser Sicherung gespeicherte Tresorname „%1“ kann nicht als Ordnername verwendet werden.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Wählen Sie den Ordner, in dem der Tresor gespeichert werden soll.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>Die Sicherung konnte nicht vollständig kopiert werden. Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>Die Sicherung konnte nicht vollständig kopiert werden. Der Tresor %1 blieb unverändert.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>Der Tresor %1 konnte aus dieser Sicherung nicht wiederhergestellt werden. Er blieb unverändert.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Der Tresor konnte aus dieser Sicherung nicht wiederhergestellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>Vor %n Tag</numerusform>
            <numerusform>Vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Diese Sicherung ist beschädigt und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>Der Tresor %1 blieb unverändert.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>Der Tresorordner %1 konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Während die Sicherung wiederhergestellt wurde, wurde %1 durch etwas ersetzt, das dieses Programm nicht angelegt hat. Die Wiederherstellung wurde angehalten und hat nichts anderes verändert.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>Der Tresor %1 wurde wiederhergestellt, aber %2 wurde inzwischen durch etwas ersetzt, das dieses Programm nicht angelegt hat. Es wurde so belassen, wie es ist.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>Die Wiederherstellung hat nicht begonnen: Das Programm konnte sie nicht in seinem Einstellungsordner %1 vermerken (%2). Es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>Der Tresor %1 wurde nicht erneut geöffnet: Sein Ordner ist nicht mehr der, aus dem er geladen wurde.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Wählen Sie unten eine Datei zum Wiederherstellen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Wiederherstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Version %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>die Revision ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>die Revision ist kürzer als ein Dateikopf.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>die Revision ist kürzer als beim Auflisten.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>die Revision hat sich seit dem Auflisten geändert.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>Die frühere Version %1 konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>Die frühere Version %1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>die Revision ist eine Verknüpfung, keine Datei.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>die Revision ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>Die frühere Version %1 ist zurückgeschrieben, aber noch nicht sicher auf dem Datenträger: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>sein Ordner konnte nicht synchronisiert werden, daher könnte ein Absturz es noch rückgängig machen.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>der Tresor konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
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
        <translation>Keepwell - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft soll nach Updates gesucht werden?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Danke, dass Sie %1 verwenden.
Sie verwenden %1 %2. Zurzeit sind keine Updates verfügbar.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Der Update-Server war nicht erreichbar. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>Diese Kopie von VYN Keepwell wurde ohne Update-Schlüssel erstellt und kann daher weder nach Updates suchen noch sie installieren.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dateien jetzt synchronisieren.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Die Versionsangaben sind aktuell.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>%n Datei muss synchronisiert werden.</numerusform>
            <numerusform>%n Dateien müssen synchronisiert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Die Versionierung muss die Angaben zu %n Datei aktualisieren.</numerusform>
            <numerusform>Die Versionierung muss die Angaben zu %n Dateien aktualisieren.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Zielordner auswählen:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Datei kann nicht zum Lesen geöffnet werden: %1
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Datei kann nicht zum Schreiben geöffnet werden: %1
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden
Fehler: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Die Datei [%1] ist gesperrt.
Schließen Sie die Anwendung, die die Datei sperrt, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>Die Datei %1 wurde seit dem Öffnen in ihrem Tresor geändert, daher hat Ihre Bearbeitung diese Fassung nicht ersetzt: Sie wird daneben als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>Die Datei %1 wurde seit dem Öffnen in ihrem Tresor geändert, und Ihre Bearbeitung konnte nicht daneben aufbewahrt werden (%2). Ihre Bearbeitung bleibt in dieser Kopie.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>Die Datei %1 liegt nicht mehr in einem geöffneten Tresor; die Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>Der Tresor %1 konnte nicht gespeichert werden (Fehler %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Änderungen, die ein früherer Programmlauf in geöffneten Dateien hinterlassen hat, wurden in ihre Tresore zurückgeschrieben:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>Die letzten Änderungen an %1 konnten nicht im Tresor gespeichert werden. Die Kopie wird in %2 aufbewahrt, nur für Sie lesbar, und bei Ihrer nächsten Anmeldung zurückgeschrieben; Sie können sie auch dort öffnen.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>Die Datei %1 wurde seit dem Öffnen an anderer Stelle geändert (ersetzt oder entfernt, vielleicht von einem anderen Programm am selben Tresor), daher wurde Ihre Änderung nicht in sie gespeichert. Ihre Bearbeitung bleibt in dieser Kopie; beim Sperren wird sie in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>Die Änderung an %1 konnte nicht in ihrem Tresor gespeichert werden (%2). Die Kopie wird aufbewahrt; sie wird bei ihrer nächsten Änderung oder Ihrer nächsten Anmeldung zurückgeschrieben.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (sein Tresor ist nicht geöffnet)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (der Index seines Ordners kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (der Tresor konnte nicht gespeichert werden, Fehler %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Ein früherer Lauf hat geöffnete Dateien in %1 hinterlassen, die nicht auf Änderungen geprüft werden konnten, die noch nicht in ihren Tresoren sind, da daneben kein Ordner angelegt werden konnte, um sie aufzubewahren. Keine davon wurde gelöscht: Sie bleiben dort, nur für Sie lesbar. Öffnen Sie von dort, was Sie noch brauchen.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>Der Ordner von %1 ist in seinem Tresor gerade belegt, daher wartet Ihre Änderung: Sie wird zurückgeschrieben, sobald der Ordner frei ist.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Änderungen, die ein früherer Programmlauf in geöffneten Dateien hinterlassen hat, konnten noch nicht in ihre Tresore zurückgeschrieben werden:
%1
Sie werden hier aufbewahrt, nur für Sie lesbar:
%2
Öffnen Sie sie dort, oder schaffen Sie Platz auf dem Laufwerk (oder öffnen Sie den Tresor) und melden Sie sich erneut an: Sie werden bei der nächsten Anmeldung zurückgeschrieben.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Ein früherer Lauf hat geöffnete Dateien in %1 hinterlassen, die nicht auf Änderungen geprüft werden konnten, die noch nicht in ihren Tresoren sind, da daneben kein Ordner angelegt werden konnte, um sie aufzubewahren. Keine davon wurde gelöscht: Jede bleibt, wo sie ist, nur für Sie lesbar:
%2
Öffnen Sie von dort, was Sie noch brauchen.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Diese Dateien wurden an anderer Stelle geändert oder entfernt, seit ein früherer Programmlauf sie geöffnet hat, daher wurden die Änderungen dieses Laufs nicht zurückgeschrieben:
%1
Die Änderungen werden hier aufbewahrt:
%2
Wählen Sie einen Ordner, in dem sie aufbewahrt werden sollen, oder lassen Sie sie bis zu Ihrer nächsten Anmeldung dort.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>Der Tresor von %1 wird von einer anderen Kopie des Programms geändert, daher wurde Ihre Änderung noch nicht darin gespeichert. Ihre Bearbeitung bleibt in dieser Kopie erhalten und wird zurückgeschrieben, sobald diese Kopie den Tresor schließt.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Diese Dateien wurden in ihren Tresoren geändert, seit ein früherer Lauf sie geöffnet hat, daher haben die von diesem Lauf hinterlassenen Änderungen sie nicht ersetzt. Jede wird neben ihrer Datei unter dem hier angegebenen Namen aufbewahrt:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Ordnerangaben werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Legen Sie Ihr Passwort fest:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein Passworthinweis hilft Ihnen, sich an Ihr Passwort zu erinnern. Er sollte deutlich genug sein, um Sie zu erinnern, aber so vage, dass niemand sonst das Passwort daraus erraten kann.&lt;/p&gt;&lt;p&gt;Beispiel: Für das Passwort &lt;i&gt;Rex2011!dog&lt;/i&gt; könnte der Hinweis &lt;i&gt;Welpe&lt;/i&gt; lauten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Geschätzte Restzeit:    0,00 Minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Einrichtung</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell Endbenutzer-Lizenzvereinbarung&lt;/h3&gt;
&lt;p&gt;Diese Vereinbarung wird zwischen Ihnen und VYN Security BV, dem Hersteller von VYN Keepwell (der Software), geschlossen. Indem Sie die Software installieren oder verwenden, stimmen Sie ihr zu. Wenn Sie nicht zustimmen, installieren und verwenden Sie die Software nicht.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Lizenz.&lt;/b&gt; Sie dürfen die Software auf den Computern und USB-Sticks, die Sie besitzen oder kontrollieren, für Ihre eigenen Dateien installieren und verwenden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Ihr Passwort.&lt;/b&gt; Die Software verschlüsselt Ihre Dateien mit einem Schlüssel, der aus Ihrem Passwort gebildet wird. Das Passwort wird nirgends gespeichert und lässt sich nicht wiederherstellen: Wenn Sie es verlieren, können die Dateien in Ihren Tresoren weder von Ihnen noch vom Hersteller geöffnet werden.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Einschränkungen.&lt;/b&gt; Sie dürfen die Software weder verkaufen, vermieten noch verleihen und ihre Hinweise nicht entfernen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Sicherungen.&lt;/b&gt; Sichern Sie die Dateien, die Ihnen wichtig sind. Speichermedien fallen aus, und USB-Sticks gehen verloren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Keine Gewährleistung.&lt;/b&gt; Die Software wird so bereitgestellt, wie sie ist, ohne jede Gewährleistung. Soweit gesetzlich zulässig, haftet der Hersteller nicht für Datenverlust oder andere Schäden, die aus ihrer Verwendung entstehen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Updates.&lt;/b&gt; Die Software kann nachfragen, ob es eine neuere Version gibt. Sie sendet dabei keine Dateien und keine Passwörter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Auf diesem Computer installieren</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>Rechnername:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Auf diesem USB-Stick installieren</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Wählen Sie unten ein USB-Laufwerk aus der Liste </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Legen Sie Ihr Passwort fest:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>VYN Keepwell wird auf den USB-Stick kopiert</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Auf Ihrem Computer gibt es bereits einen Tresor. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem USB-Stick gibt es bereits einen Tresor. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Für diesen Tresor wurde keine Indexdatei gefunden. Bitte führen Sie eine Reparatur aus!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>Der Tresor in %1 kann nicht verwendet werden: seine Versionsdatei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>Der Tresor in %1 kann nicht verwendet werden: sein Name ist ungültig.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>Die Tresorstruktur kann nicht in „%1“ geschrieben werden. Stellen Sie sicher, dass Sie in diesen Ordner schreiben dürfen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Die Tresorliste konnte nicht gespeichert werden. Prüfen Sie den Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Ihr Passwort muss mindestens sechs Zeichen haben. Bitte prüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Die Passwörter stimmen nicht überein. Bitte prüfen Sie beide Eingaben.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Diese Dateien konnten nicht auf den USB-Stick geschrieben werden:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell konnte nicht auf das USB-Laufwerk kopiert werden.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>Das heruntergeladene Paket enthält kein Programm für das USB-Laufwerk.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Kein USB-Stick angeschlossen: Schließen Sie einen an, um darauf zu installieren.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>Diese Kopie von VYN Keepwell wurde ohne Update-Schlüssel erstellt: Das Programm selbst kann nicht auf den USB-Stick kopiert werden, nur Ihr Tresor und Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>Der Tresor in %1 kann nicht verwendet werden: seine Datei %2 ist beschädigt. Der Tresor bleibt unverändert. Stellen Sie ihn nach Abschluss der Einrichtung mit „Tresordaten wiederherstellen“ aus einer Sicherung wieder her.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Ihr Tresor und Ihre Einstellungen befinden sich auf dem USB-Stick. Klicken Sie auf Weiter, um die Einrichtung ohne das Programm abzuschließen, oder auf Zurück, um das Kopieren erneut zu versuchen.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Die Synchronisierungsstatusdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisierung fehlgeschlagen: der Partner existiert nicht</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 übersprungen: der Ordner ist leer, enthielt bei der letzten Synchronisierung aber Dateien</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 übersprungen: der Tresorordner fehlt</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 nicht angetastet: ein Link, der aus dem Ordner hinaus, ins Leere oder in einen übergeordneten Ordner führt</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>Der Ordner %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Synchronisierung fehlgeschlagen: der Tresor %1 ist nicht geladen</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Synchronisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Die Liste der Sync-Partner konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Keine Sync-Partner festgelegt.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 übersprungen: der Tresorordner ist nicht lesbar</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 übersprungen: der Name ist auf dem Datenträger nicht möglich</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>%1 konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>%1 unvollständige Kopien entfernt, die eine frühere Synchronisierung in %2 hinterlassen hat</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 übersprungen: die Datei hat sich während des Kopierens geändert; die nächste Synchronisierung kopiert sie</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 übersprungen: das ist ein Link, kein Ordner, daher wurde nichts aus dem Tresor dorthin geschrieben. Entfernen Sie diesen Sync-Partner in den Tresoreigenschaften und wählen Sie den Ordner selbst.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>Benutzer Nummer %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 übersprungen: dieser Ordner gehört %2, nicht Ihnen, daher wurde nichts aus dem Tresor dorthin geschrieben. Entfernen Sie diesen Sync-Partner in den Tresoreigenschaften und wählen Sie einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 nicht angetastet: der Tresor kann diesen Namen nicht aufnehmen (er enthält eines von \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>er ist der Tresorordner %1, liegt darin oder enthält ihn</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>er ist der Einstellungsordner des Programms</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 übersprungen: %2, daher wurde nichts aus dem Tresor dorthin geschrieben. Entfernen Sie diesen Sync-Partner in den Eigenschaften des Tresors und wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 übersprungen: Dieser Ordner wurde auf diesem Computer nicht für die Synchronisierung bestätigt, daher wurde nichts aus dem Tresor dorthin geschrieben. Bestätigen Sie ihn, wenn die nächste Synchronisierung danach fragt.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 übersprungen: Der für diesen Sync-Partner auf diesem Computer gewählte Ordner ist %2, nicht dieser, daher wurde nichts aus dem Tresor dorthin geschrieben. Jemand, der in den Tresorordner schreiben kann, hat möglicherweise dessen Liste der Partner geändert: Entfernen Sie diesen Sync-Partner in den Eigenschaften des Tresors und fügen Sie den gewünschten Ordner erneut hinzu.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Synchronisationsstatus nicht geschrieben: der Tresor konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Die Synchronisierungsstatusdatei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 zurückkopiert: Die Datei wurde auf dem Datenträger gelöscht, im Tresor aber seit der letzten Synchronisierung geändert</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 zurückkopiert: Sein Ordner wurde auf dem Datenträger gelöscht, die Datei aber seit der letzten Synchronisierung im Tresor hinzugefügt oder geändert</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 zurückkopiert: Die Datei wurde im Tresor gelöscht, auf dem Datenträger aber seit der letzten Synchronisierung geändert</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 zurückkopiert: Sein Ordner wurde im Tresor gelöscht, die Datei aber seit der letzten Synchronisierung auf dem Datenträger hinzugefügt oder geändert</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 wurde auf beiden Seiten geändert: Die Datei enthält jetzt die Fassung des Tresors, die Fassung des Datenträgers bleibt als %2 erhalten</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 wurde auf beiden Seiten geändert: Die Datei enthält jetzt die Fassung des Datenträgers, die Fassung des Tresors bleibt als %2 erhalten</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Unverändert gelassen %1: Es ist weder eine Datei noch ein Ordner, und nur diese kann ein Tresor aufnehmen</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>sein Pfad beginnt nicht beim Stammordner (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>er ist der Ordner %1, in dem die Tresore als Ordner gezeigt werden, liegt darin oder enthält ihn</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>Es ist Ihr eigener Ordner.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Er liegt auf einem Laufwerk, das keine Besitzer speichert: Wer das Laufwerk hat, kann ihn lesen.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Kein anderes Konto auf diesem Computer kann ihn lesen.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Außer Ihnen können die Mitglieder der Gruppe %1 ihn lesen.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Außer Ihnen können die Mitglieder der Gruppe %1 ihn lesen: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 übersprungen: Jedes Konto auf diesem Computer kann diesen Ordner lesen, und er wurde auf diesem Computer nicht für die Synchronisierung bestätigt, daher wurde nichts aus dem Tresor dorthin geschrieben. Wenn Sie die Dateien des Tresors unverschlüsselt dort haben möchten, entfernen Sie diesen Synchronisierungspartner in den Eigenschaften des Tresors und fügen Sie den Ordner erneut hinzu.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Nicht synchronisiert %1: Diese Namen unterscheiden sich nur in der Groß- und Kleinschreibung, die der Tresor nicht auseinanderhalten kann. Benennen Sie alle bis auf einen um.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>%1 konnte nicht umbenannt werden, um es neben seinem Ersatz zu behalten: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 wurde unter %2 durch eine Datei ersetzt: Der Ordner bleibt als %3 erhalten, bis seine Löschung beantwortet ist</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 wurde unter %2 durch einen Ordner ersetzt: Die Datei bleibt als %3 erhalten, bis ihre Löschung beantwortet ist</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 hat seinen Namen zurück: eine frühere Synchronisierung wurde abgebrochen, während sie es umbenannte</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 nicht angetastet: eine Synchronisierung wurde abgebrochen, während sie einen Eintrag in diesem Ordner umbenannte, und hat diesen Eintrag unter dem versteckten Namen %2 hinterlassen. Geben Sie ihm seinen Namen zurück und synchronisieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 und %2 nicht synchronisiert: die beiden Seiten haben es unterschiedlich umbenannt: wählen Sie einen Namen.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Fortschritt der Synchronisierung:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Tresor %1 von %2 wird synchronisiert</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Es wurden keine Elemente synchronisiert</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Die Reparatur wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>Die Synchronisierung wurde mit Fehlern beendet.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Die Synchronisierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Löschen bestätigen</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten genannte Datei wird endgültig gelöscht. Möchten Sie fortfahren?
Wenn Sie fortfahren, lässt sich die Datei nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Meine Wahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 nicht gelöscht: der Pfad führt durch einen Link oder aus dem synchronisierten Ordner hinaus</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Wo eine Datei auf beiden Seiten geändert oder auf einer Seite geändert und auf der anderen gelöscht wurde, bleiben beide Fassungen erhalten: Die Liste nennt jede solche Datei und die Kopie daneben.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>Die Synchronisierung wurde mit Konflikten beendet.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Die Antwort „Nicht löschen“ konnte nicht gespeichert werden: Die nächste Synchronisierung fragt erneut</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Nicht erledigt, die nächste Synchronisierung versucht es erneut:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>und %1 weitere, im Fenster aufgeführt</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - Synchronisierungsstatus von Tresor %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Vom Tresor auf den Datenträger zu kopieren:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Vom Datenträger in den Tresor zu kopieren:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Vom Datenträger zu löschen:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Aus dem Tresor zu löschen:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Der Tresor ist synchronisiert</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 wurde von zwei Programmen geschrieben: Die spätere Fassung behält den Namen, die frühere wird daneben als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Elemente, die nach einem früheren Absturz dieselben gespeicherten Daten wie ein anderes Element des Tresors nannten: %1. Beide bleiben erhalten, jedes jetzt mit einer eigenen Kopie.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Elemente, die nach einem früheren Absturz dieselben gespeicherten Daten wie ein anderes Element des Tresors nennen: %1. Beide bleiben erhalten; eine Änderung über eines zeigt sich auch im anderen. Kopieren Sie eine solche Datei, um ihr eigene Daten zu geben.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Klartext zeigen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Belegter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Tresorversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Anzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Belegter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger Pfad auf dem Datenträger:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorpasswort festlegen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Tresor reparieren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Sync-Partner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionierung</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Versionierung aktivieren</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten:</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Versionen festlegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Wählen Sie einen Ordner zum Synchronisieren:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Der Sync-Partner konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Der Sync-Partner konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Geben Sie ein neues Passwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Das Tresorpasswort konnte nicht festgelegt werden.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Möchten Sie den Tresor auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Der Tresor konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Fortschritt der Reparatur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatur der Indexdatei beginnt</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>Abgebrochen: die übrigen gespeicherten Dateien werden nicht geprüft</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Entfernte Einträge: %1, wiederhergestellte Elemente: %2, angelegte Ordner: %3, übersprungene Dateien: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Der reparierte Index konnte nicht gespeichert werden. Die Änderungen bleiben erhalten und werden später erneut gespeichert.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Es gibt keinen Tresor zum Reparieren.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>Der Tresorordner %1 fehlt, ist leer oder nicht lesbar: es wurde nichts repariert.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>Der Tresor ist nicht geladen, sein Index ist aber vorhanden: melden Sie sich am Tresor an, bevor Sie ihn reparieren.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>Die letzten Änderungen des Tresors konnten nicht gespeichert werden: es wurde nichts repariert.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es ist ein Link</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>sie liegt nicht an der Stelle ihres Namens</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>Index des Ordners %1 neu geschrieben</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>Eintrag %1 entfernt: seine gespeicherte Datei fehlt</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>sein Kopf ist nicht lesbar</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>sein gespeicherter Name %1 ist kein sicherer Pfad</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>der Index seines Ordners %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>sein Ordnerpfad %1 führt durch eine Datei</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>Ordner %1 angelegt</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 als %2 wiederhergestellt: der Name war vergeben</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>ein anderer Ordner mit dem Pfad %1 existiert</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>eine Datei trägt den Namen des Ordners %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>Ordner %1 aus seinem Index angelegt</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>Der Tresor wurde während der Reparatur geschlossen; was bis dahin repariert war, bleibt erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>Die Reparatur ist beendet, aber %n gespeicherte Datei wurde übersprungen: %1</numerusform>
            <numerusform>Die Reparatur ist beendet, aber %n gespeicherte Dateien wurden übersprungen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Weder der Tresorindex noch die gespeicherten Dateien lassen sich mit dem Schlüssel dieses Tresors öffnen: Es wurde nichts repariert.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>Der beschädigte Index %1 kann nicht beiseitegelegt werden: Es wurde nichts repariert.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>Der Index %1 kann nicht gelesen werden: als %2 beiseitegelegt, aus den gespeicherten Dateien neu aufgebaut</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>Alten Index des Ordners %1 entfernt</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>seine gespeicherten Daten sind abgeschnitten (%1 von %2 Byte)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Die beschädigte Versionsdatei %1 kann nicht neu geschrieben werden: es wurde nichts repariert.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Die Versionsdatei %1 fehlte: neu geschrieben</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Die Versionsdatei %1 ist beschädigt: als %2 beiseitegelegt, neu geschrieben</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>die beschädigte Schlüsseldatei konnte nicht neu geschrieben werden</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Die Schlüsseldatei %1 kann nicht gelesen werden: als %2 beiseitegelegt, mit dem Schlüssel des Tresors neu geschrieben</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>Die Reparatur ist abgeschlossen, aber einige Änderungen am Tresor nach %1 sind mit seinem beschädigten Journal verloren gegangen und konnten nicht zurückgeholt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kann nicht mit dem Tresor synchronisiert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>und %n weitere, jede oben genannt</numerusform>
            <numerusform>und %n weitere, jede oben genannt</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>seine gespeicherten Daten sind länger als sein Eintrag (%1 von %2 Bytes)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Endbenutzer-Lizenzvereinbarung</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell Endbenutzer-Lizenzvereinbarung&lt;/h3&gt;
&lt;p&gt;Diese Vereinbarung wird zwischen Ihnen und VYN Security BV (dem Hersteller) geschlossen und umfasst die Software VYN Keepwell, ihre Updates und ihre Dokumentation (die Software). Indem Sie unten das Kästchen ankreuzen und fortfahren, stimmen Sie ihr zu.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Lizenz.&lt;/b&gt; Der Hersteller gewährt Ihnen eine persönliche, nicht ausschließliche, nicht übertragbare Lizenz, die Software auf Computern und USB-Sticks zu installieren und zu verwenden, die Sie besitzen oder kontrollieren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Ihre Daten.&lt;/b&gt; Die Software verschlüsselt Ihre Dateien mit Schlüsseln, die aus Ihrem Passwort abgeleitet werden. Der Hersteller erhält weder Ihr Passwort noch Ihre Schlüssel und kann Dateien bei verlorenem Passwort nicht wiederherstellen. Bewahren Sie Ihr Passwort und Ihre Sicherungen sicher auf.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Einschränkungen.&lt;/b&gt; Sie dürfen die Software weder vermieten, verleasen noch unterlizenzieren und ihre Hinweise nicht entfernen. Teile der Software sind Open-Source-Komponenten unter eigenen Lizenzen, die mit ihr aufgeführt sind; nichts hier schränkt Ihre Rechte aus diesen Lizenzen ein.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Updates.&lt;/b&gt; Die Software kann wie unten beschrieben nach Updates suchen und installiert sie nur mit Ihrer Zustimmung.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Keine Gewährleistung.&lt;/b&gt; Die Software wird, soweit gesetzlich zulässig, so bereitgestellt, wie sie ist, ohne jede Gewährleistung. Soweit gesetzlich zulässig, haftet der Hersteller nicht für verlorene Daten oder andere Schäden aus ihrer Verwendung.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Ende.&lt;/b&gt; Diese Lizenz endet, wenn Sie sie nicht einhalten; Sie entfernen dann die Software.&lt;/p&gt;
&lt;p&gt;Fragen: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Datenschutz: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Standard-Endbenutzer-Lizenzvereinbarung&lt;/h3&gt;&lt;p&gt;Die Standardvereinbarung der Produktfamilie von VYN Security. Sie gilt, wenn einem Produkt keine eigene Vereinbarung beiliegt.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Regelmäßige Suche nach Updates:&lt;/h4&gt;
&lt;p&gt;Diese Anwendung verbindet sich regelmäßig mit einem Server im Internet, um Software-Updates zu finden und abzurufen.&lt;/p&gt;
&lt;p&gt;Dies lässt sich im Dialog „Nach Updates suchen“ abschalten.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Dieses Produkt enthält Software, die vom OpenSSL Project für das OpenSSL Toolkit entwickelt wurde (https://www.openssl.org/). OpenSSL 3 steht unter der Apache License, Version 2.0 (im englischen Original):&lt;/p&gt;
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
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Endbenutzer-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung sorgfältig</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Endbenutzer-Lizenzvereinbarung für USB-Sticks&lt;/h3&gt;
&lt;p&gt;Diese Vereinbarung wird zwischen Ihnen und dem Hersteller Ihres USB-Sticks (dem Laufwerkshersteller) geschlossen und umfasst die Software und die Geräte, die er liefert. Indem Sie unten das Kästchen ankreuzen, stimmen Sie ihr zu.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Nutzung.&lt;/b&gt; Sie dürfen die auf den USB-Sticks des Laufwerksherstellers gelieferte Software mit diesen Sticks auf Computern verwenden, die Sie besitzen oder kontrollieren.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Keine Gewährleistung.&lt;/b&gt; Die Software wird, soweit gesetzlich zulässig, so bereitgestellt, wie sie ist; die Gewährleistung des Laufwerksherstellers für das Gerät selbst bleibt unberührt.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Datenschutz.&lt;/b&gt; Wie der Laufwerkshersteller mit personenbezogenen Daten umgeht, steht in seiner Datenschutzerklärung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Ich habe die Lizenzvereinbarung und die &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Datenschutzerklärung&lt;/a&gt; gelesen und stimme zu</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell für USB-Sticks&lt;/h3&gt;
&lt;p&gt;VYN Security BV gewährt den Nutzern der USB-Sticks des Laufwerksherstellers die Lizenz, das darauf gelieferte VYN Keepwell zu verwenden, vorbehaltlich der obigen Vereinbarung des Laufwerksherstellers. Ihr Passwort und Ihre Schlüssel verlassen nie Ihren Computer oder Ihren Stick.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Wege, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien ins Hauptfenster ziehen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und im Hauptfenster einfügen</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Mit „Datei(en) hinzufügen“ Dateien suchen und hinzufügen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Mit „Tresordaten sichern“ schützen Sie Ihre Daten vor Verlust</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Strg+C / Strg+V</translation>
    </message>
</context>
</TS>
