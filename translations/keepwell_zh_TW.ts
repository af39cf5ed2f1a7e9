<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>軟體授權合約</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;版權所有 &amp;copy; 2019 VYN Security BV。保留一切權利。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>新增保險庫</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>無法先儲存保險庫；備份包含磁碟上已有的內容。</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>無法將保險庫金鑰封存到備份中。</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>無法讀取備份的資料夾 %1：%2。</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>備份中包含連結 %1，還原從不跟隨連結。</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>備份中包含 %1，它既不是檔案也不是資料夾。</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>無法讀取備份資料夾 %1：%2。</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>無法讀取 %1 的可用空間：%2。</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>還原此備份需要 %1，但保險庫所在磁碟機僅有 %2 可用。</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>%1 的儲存資料遺失。</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>%1 的儲存資料不是檔案。</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>%1 的儲存資料太短，容納不下其檔頭。</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>%1 的儲存資料比其記錄短。</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>%1 的儲存資料檔頭已損毀。</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>無法讀取 %1 的資料夾索引。</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>其儲存資料是一個連結</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>其儲存資料是一個資料夾</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>其儲存資料既不是檔案也不是資料夾</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>無法複製 %1：%2。</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>保險庫的 %1</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>保險庫中沒有任何資料夾對應的資料夾索引</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>保險庫中沒有任何檔案對應的儲存資料</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>%1 的資料夾索引</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>%1 的較早版本</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>保險庫的變更未能在備份結束時暫停。請在保險庫不那麼忙碌時重試。</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>無法將保險庫的最新變更寫入其日誌，因此備份無法包含這些變更。請在保險庫所在的磁碟機上騰出空間，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>目前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次備份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>%1 的備份不完整。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>%1 的備份失敗：%2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>保險庫已不存在。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>輸入目前的密碼：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>輸入新密碼：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>再次輸入新密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>好的提示能讓您想起密碼，又不會把密碼告訴別人。請寫下只有您自己能與密碼聯想在一起的內容。

例如，密碼為「Rover#2009」時，提示可以是「我的第一隻狗和我們養牠的那一年」。</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除這個檔案嗎？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再詢問此問題。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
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
        <translation>%1 是連結或有第二個名稱，因此可能指向另一個檔案。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 不是一般檔案（那裡是 FIFO、裝置或資料夾）。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 屬於另一個帳戶。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>無法建立資料夾 %1（%2）。請確認您可以寫入您的主資料夾，然後鎖定並重新登入。</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 是一個連結，而不是您自己的資料夾。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 屬於另一個帳戶。</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 不是您自己的資料夾。</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>請將其移開或刪除，然後鎖定並重新登入：保險庫隨後會顯示在那裡。</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>憑證只會透過 https 傳送</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>與遠端伺服器的連線逾時</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄。記錄檔將建立於此:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>無法儲存保險庫「%1」。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用來開啟文件 [%1] 的預設應用程式</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。錯誤：%1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的檔案。是否要取代？</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>無法複製或移動下列項目：%1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>無法複製或剪下 %1：其路徑含有字元「|」。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 含有並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 中已有名為「%2」的檔案。是否要取代現有的檔案？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。可能是 USB 隨身碟檔案系統的限制所致，或磁碟機已滿。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>資料夾中已有檔案「%1」。是否要取代現有的檔案？</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案擷取到的資料夾：</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 無法擷取部分選取的項目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在指定路徑中建立目錄。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已擷取到：[%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>無法將資料夾 %1 複製或移動到其本身之中。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>請輸入新資料夾的名稱：                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>請輸入新名稱：                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您選擇刪除名為 [%1] 的保險庫。此保險庫中的所有檔案也會一併刪除。是否繼續？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾名稱 %1 含有並非所有平台都允許的字元。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有同名的資料夾。請指定其他資料夾名稱後再試一次。</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立目錄「%1」</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除選取的資料夾嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選取的項目不是資料夾。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有同名的項目。請再試一次。</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 註冊</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限（10 次）。請等候 1 分鐘後再嘗試登入。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取保險庫清單檔案失敗（err=%1）</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>隨身碟上的保險庫不見了，是否要建立新的保險庫？</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保險庫，它可能位於另一台電腦上，或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保險庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保險庫所在位置可以存取，但無法載入保險庫。是否要嘗試修復保險庫？</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>選項已生效，但無法儲存到設定檔中；程式結束後就會遺失。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>無法變更密碼。</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>密碼已變更，但下列保險庫的金鑰檔案無法更新：%1。再次新增這些保險庫時，仍會以舊密碼開啟。</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密碼已變更。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議您經常變更密碼，以確保最高等級的安全。是否要立即變更？</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>請等候搜尋索引建立完成...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>無法儲存保險庫清單。</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保險庫保護：%1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>磁碟可用 %1，共 %2（已使用 %3%）</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 資料夾內容</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保險庫內容</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>請選擇新保險庫的位置：</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>選取的資料夾中已有保險庫。請使用「新增現有保險庫」開啟它。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已有同名的保險庫。請指定其他保險庫名稱後再試一次。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>無法在「%1」中寫入保險庫結構。請確認您可以寫入此資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾：</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選取的資料夾中沒有保險庫。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已有同名的保險庫。請指定其他保險庫名稱後再試一次。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已有同名的保險庫。
請輸入新名稱</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保險庫。錯誤：%1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解除鎖定保險庫：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除選取的保險庫嗎？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選取的項目不是保險庫。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>建立新的保險庫</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>您的保險庫無法以資料夾形式顯示在「我的保險庫」中；仍可在此視窗中開啟。

原因：%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保險庫已損毀！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>偵測到保險庫損毀。是否要立即嘗試修復？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即復原</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍後復原</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>移除孤立的檔案</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中的 USB 磁碟機已被移除，%1 無法繼續。按一下「確定」結束 %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新...請稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>套件的位址不是 https 位址。</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>套件的位址未指向有效的檔案。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1：%2。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下載失敗：%1。</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>套件檔案已遺失。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>伺服器重新導向到非 https 位址：%1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>伺服器重新導向次數過多。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>無法驗證下載的套件。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安裝失敗。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在會套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新程式無法設定權限。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新程式無法啟動。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在取得要同步的檔案清單...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>請選擇要與此資料夾同步的資料夾：</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保險庫中沒有任何資料，無需備份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保險庫 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已順利完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔案</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>已啟用記錄，但無法在此建立記錄檔:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>進行中的備份或還原一完成，程式就會鎖定。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>此 VYN Keepwell 副本在建置時沒有更新金鑰，因此無法驗證下載的套件。此副本無法使用更新與可攜式副本。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>保險庫 %1 的索引已損毀且無法讀取，因此無法開啟該保險庫。是否立即修復？損毀的索引將保留在保險庫檔案旁。</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>檔案 %1 未儲存：其在保險庫中儲存的資料被截短或已損毀，無法完整讀取。未為其寫入任何內容。若要取回完整檔案，請從備份還原保險庫。</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>無法讀取保險庫清單：該清單已損毀。它已另存為 %1，並由空白清單取代。您的保險庫本身未被變動：請使用「新增現有保險庫」逐一重新新增。</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>此保險庫的金鑰檔案 %1 已損毀且無法讀取，因此在此處任何密碼都無法開啟該保險庫。請使用「還原保險庫資料」從備份還原保險庫，或在該保險庫仍被列出且能開啟的地方，於其內容中執行「修復保險庫」：修復會重新寫入金鑰檔案。</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>使用此密碼無法開啟該保險庫。如果密碼正確，其金鑰檔案 %1 可能已損毀：請從備份還原保險庫，或在其仍被列出的地方修復它。是否重試？</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>無法儲存保險庫「%1」，因為存放它的磁碟機已滿。

請在該磁碟機上保險庫以外的地方騰出空間（保險庫位於 %2），例如刪除或移走其他不再需要的檔案：在保險庫中刪除的檔案只有在保險庫儲存後才會釋放空間。一有空間，保險庫就會被儲存；在此之前，您最近的變更只會在程式執行期間保留。</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>保險庫 %2 的資料夾 %1 已損毀：無法讀取其索引，因此不顯示其中的檔案。是否立即嘗試修復保險庫？</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>保險庫 %1 的版本檔案已損毀，因此無法開啟該保險庫。是否立即修復？修復會根據保險庫的索引重新寫入該檔案；損毀的檔案會保留在保險庫檔案旁邊。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>保險庫 %1 的索引遺失，因此無法開啟該保險庫。是否立即修復？修復會根據保險庫中儲存的檔案重建索引。</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>在 %2 之後對保險庫 %1 所做的變更未能全部讀回：其日誌已損毀。損毀部分之前的變更已保留；之後的變更已遺失。請檢查自那以後變更過的檔案。損毀的日誌會保留在保險庫檔案旁邊。</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>VYN Keepwell 從隨身碟執行時無法使用。</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>無法使用：此 VYN Keepwell 副本建置時沒有更新金鑰，因此無法將經過驗證的程式副本放到隨身碟上。</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>請連接一個 USB 隨身碟以進行準備。</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>正在等待同步停止...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>無法使用 %1 中的保險庫：其檔案 %2 已損毀。資料夾保持原樣。請使用「還原保險庫資料」從備份還原保險庫。</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>保險庫清單 %1 已損毀：無法讀取，也無法用它驗證您的密碼。您可以將其移到一旁，從一個空白清單開始。您接下來輸入的密碼將成為您的登入密碼，然後使用「新增現有保險庫」重新新增您的保險庫，該命令會驗證每個保險庫自己的密碼。</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>從空白清單開始</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>請再輸入一次密碼。它將成為您的登入密碼：</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>無法讀取資料夾 %1（權限遭拒）。請向其擁有者要求存取權限，或選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>兩次輸入的密碼不一致。未做任何變更。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 屬於另一個帳戶。</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>其他帳戶可以變更 %1。</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 是連結，或不是一般的檔案或資料夾。</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>未使用 %1 中的設定：%2

改為使用您自己的設定資料夾：
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>其名稱包含並非所有平台都允許的字元（\ / : * ? &quot; &lt; &gt; |）</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>其名稱超過磁碟允許的長度（255 位元組）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>其資料夾索引已損壞，無法讀取；請修復保險庫（保險庫屬性，「修復保險庫」）</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>以下選取的項目未儲存到 %1：</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>選擇資料夾...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>將變更保存到</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>保險庫「%1」的還原在完成之前被中斷。保險庫維持還原之前的樣子；如果仍然需要，請重新還原。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>保險庫「%1」的還原被中斷。還原之前的保險庫保存在 %2 中。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>保險庫「%1」的還原被中斷，還原的副本不完整。保險庫已放回還原之前的樣子。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>保險庫「%1」的還原被中斷，還原的副本不完整。還原之前的保險庫保存在 %2 中。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>保險庫「%1」的還原在還原的副本取代保險庫之後被中斷。還原已完成：保險庫包含備份中的資料。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>保險庫「%1」的還原在還原的副本取代保險庫之後被中斷。還原已完成，但無法移除保險庫的舊資料夾 %2：檢查保險庫之後請自行移除它。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>資料夾「%1」中有一個未完成的新保險庫：它在金鑰儲存之前就中斷了建立，其中沒有任何檔案。要在其中重新建立新保險庫嗎？</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>資料夾「%1」中有一個未完成的新保險庫：它在金鑰儲存之前就中斷了建立，因此無法開啟。其中沒有任何檔案；請對此資料夾使用「新增保險庫」重新建立。</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>名稱太長。名稱最多可有 255 個位元組；非基本拉丁字母的每個字元佔兩到四個位元組。</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>保險庫 %1 位於唯讀磁碟機上，因此其中的任何內容都無法變更。</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>鎖定在完成之前停止了將檔案加密到 %1：尚未進入保險庫的檔案已被略過。請重新新增它們。</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>只有檔案和資料夾可以加密到保險庫中。以下項目已被略過：
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>鎖定在完成之前停止了將檔案儲存到 %1：尚未儲存到那裡的檔案已被略過。請重新儲存它們。</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在刪除...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>開啟保留的副本</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>以保險庫中的版本取代</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>另一個程式儲存了資料夾 %1，但此處無法讀取其索引：它已損壞或是以另一個金鑰寫入。沒有任何內容覆寫它。此處在該資料夾中所做的變更尚未儲存；其他所有變更照常儲存。

每次儲存時都會再次嘗試該資料夾。如果一直如此，請將該資料夾中已變更的檔案儲存到保險庫之外（將檔案儲存至），然後修復保險庫（保險庫內容，「修復保險庫」）。</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 無法與保險庫同步：%2。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>保險庫「%1」的還原已完成，但刪除保險庫舊資料夾的作業被中斷。現在已完成該刪除；保險庫中是備份的資料。</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>保險庫清單 %1 不存在，因此無法用它驗證您的密碼。您可以從一個空白清單開始。您接下來輸入的密碼將成為您的登入密碼，然後使用「新增現有保險庫」重新新增您的保險庫，該命令會驗證每個保險庫自己的密碼。</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>已使用您輸入的密碼在 %1 中建立了一個空白的保險庫清單。您的保險庫本身未被變動：請使用「新增現有保險庫」逐一重新新增。</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>無法讀取以下保險庫，因此未開啟它們：

%1

請檢查每個資料夾是否存在以及您是否可以開啟它，然後鎖定並重新登入。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>「%1」（%2）：%3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>新的保險庫清單已儲存，但磁碟無法確認。</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>無法將此次變更的日期儲存到設定中：程式再次啟動後，變更密碼的提醒將從您上一次變更起計算。</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>無法讀取：%1 請稍後再次儲存。</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>刪除在 %2 個項目中的 %1 個之後被取消。其餘項目保持原樣。</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>這些名稱不是有效的 UTF-8（保險庫中的每個名稱都必須是 UTF-8），因此已略過；請重新命名後再次加入：
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>將保險庫「%1」還原到其資料夾時，在移動保險庫檔案的過程中被中斷。還原前的保險庫檔案保存在 %2 中：請檢查保險庫，並從那裡移回它缺少的內容。</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>保險庫清單已儲存，但磁碟無法確認。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>另一個程式變更了保險庫 %1 中與本程式相同的項目。沒有遺失任何內容：

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>保險庫的還原被中斷，但無法讀取程式對此的記錄（保存為 %1）。如果您還原的保險庫不見了，請重新還原。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>保險庫「%1」到 %2 的還原已完成，但程式在記錄這一點之前被停止。保險庫中是備份的資料。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>保險庫「%1」到 %2 的還原在完成之前被中斷。其中的內容沒有保留；如果仍然需要，請重新還原。</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>部分變更無法放入 %1；它們仍保留在原處：
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>此保險庫自上次儲存以來所做的變更不在其磁碟機上，如果現在結束，這些變更可能會遺失。

若要保留這些變更，請選擇「返回」，在該磁碟機上騰出空間，或檢查它是否已連接且可以寫入，然後再次選擇「結束」。</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>此保險庫自上次儲存以來所做的變更不在其磁碟機上，如果現在安裝更新，這些變更可能會遺失。

若要保留這些變更，請選擇「返回」：更新將不會安裝。請在該磁碟機上騰出空間，或檢查它是否已連接且可以寫入，然後再次安裝更新。</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>仍然結束</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>此保險庫自上次儲存以來所做的變更不在其磁碟機上，可能會遺失。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>無法儲存保險庫「%1」：無法寫入 %2。

請檢查磁碟機是否已連接且可以寫入。一旦可以寫入，保險庫就會被儲存；在此之前，您最近的變更只會在程式執行期間保留。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>保險庫「%1」的還原在完成之前被中斷。由於無法確定該資料夾仍是還原自己建立的，%2 中留下的內容沒有刪除；該保險庫不在您的清單中。請檢查該資料夾，如果其中沒有您的任何內容就將其刪除，如果仍然需要，請重新還原該保險庫。</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>無法加入檔案 %1：存放保險庫的磁碟機 %2 已滿，或者加入後剩餘的空間將少於保險庫儲存其變更所需的空間。

請在該磁碟機上騰出空間（例如刪除不再需要的檔案），然後重新加入該檔案。</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>保險庫鎖定時，%1 正透過 My Vaults 中的資料夾寫入：請檢查它是否完整。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>設定資料夾中有一筆還原記錄，它沒有本程式的檢查值，因此可能不是本程式寫的（保存為 %1）。它所指的任何內容都沒有被移動或刪除。如果您還原的保險庫不見了，請重新還原。</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>已略過保險庫 %1 的封存：該保險庫正被本程式的另一個副本變更。</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>新密碼與目前的密碼相同，因此您的密碼未變更。請輸入一個不同的新密碼。</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>已略過保險庫 %1 的同步：該保險庫正被本程式的另一個副本變更。</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>保險庫 %1 與這部電腦上的資料夾 %2 同步，這是在此版本開始保存您所選資料夾之前建立的同步對象。其檔案會以未加密的形式複製到那裡。%3

是否要將保險庫與 %2 同步？</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>該套件超過了更新所允許的 %1 MiB，因此未下載。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>資料夾「%1」位於保險庫 %2 的資料夾中，因此無法在那裡建立保險庫。請選擇它之外的資料夾。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>本程式的另一個副本正在變更保險庫 %1：在該副本關閉它之前，這裡以唯讀方式開啟。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>現在可以在這裡再次變更保險庫 %1：本程式的另一個副本已將其關閉。</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>保險庫 %1 所在的磁碟機不支援鎖定，因此本程式無法阻止其他程式同時變更該保險庫。如果有程式這樣做，它的變更可能會作為衝突副本保存在旁邊。</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>保險庫 %1 以唯讀方式開啟：%2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1（%2，無法讀取其檔頭）</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 個</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>保險庫 %1 中有未被任何索引記錄的儲存資料，共 %2：這是無法寫入的儲存或在儲存前結束的程式留在磁碟機上的內容。

%3

要按儲存時的名稱將其取回保險庫，還是將其移除以騰出磁碟機上的空間？選擇「稍後」則保持原樣，並會在下次登入時再次詢問。</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>取回</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>已移除 %2 個儲存檔案中的 %1 個；其餘的已再次被保險庫記錄或此後有所變更，已予保留。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>本程式的另一個副本正在變更保險庫 %1。在該副本關閉它之前，這裡以唯讀方式開啟。</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>本程式的另一個副本（在 %1 上，自 %2 起）正在變更保險庫 %3。在該副本關閉它之前，這裡以唯讀方式開啟。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>保險庫「%1」已開啟，保留著未能儲存的變更，但無法讀取其資料夾 %2：%3

請檢查該資料夾是否存在，以及您是否有權開啟它：一旦可以寫入，這些變更就會被儲存。在此之前，請不要結束程式。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>無法開啟保險庫「%1」：它的一個鎖定檔不是本程式的。%2

請從保險庫的資料夾 %3 中將其移除，然後鎖定並重新登入。</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 無法啟動：它的鎖定檔不是它自己的。%2

請將其移除，然後重新啟動 %1。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>視窗鎖定期間，保險庫清單 %1 被另一個檔案取代，且該檔案無法移到一旁，因此未重新寫入清單。您的保險庫仍像之前一樣開啟；請騰出空間或檢查該資料夾，然後鎖定並重新登入。</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>視窗鎖定期間，保險庫清單 %1 遺失了。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>視窗鎖定期間，保險庫清單 %1 被另一個檔案取代；該檔案已移到一旁，儲存為 %2。</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>無法根據本程式保存的清單重新寫入它。您的保險庫仍像之前一樣開啟；在清單儲存之前請不要結束程式（鎖定並重新登入）。</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>已根據本程式保存的清單重新寫入，包含鎖定前您擁有的所有保險庫。</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>在本程式變更保險庫 %1 時，其鎖定檔或其資料夾被移除或取代。在本程式再次持有其鎖定之前，這裡不會再寫入任何內容；之前儲存的內容都會保留。如果程式的另一個副本現在開啟了該保險庫，請在其中一個副本中關閉它。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>設定資料夾中有一筆本程式已處理過的還原記錄，表示有人把它放回去了（保存為 %1）。其中提到的內容均未被移動或移除。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>保險庫「%1」旁邊或其中有一個資料夾，其名稱與還原時複製到的資料夾相同，但本程式的任何還原都沒有記錄它：

%2

它保持原樣。請自行檢查，確認其中沒有您需要的內容後再將其移除。</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保險庫「%1」開啟時，其磁碟機被移除。不會再向該保險庫寫入任何內容，尚未儲存的變更保留在本程式中：重新插入磁碟機後，這些變更將儲存到其中。在此之前，請不要結束程式。</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>密碼已變更。由於程式的另一個副本正在寫入以下保險庫，它們的金鑰檔案暫時保持不變：%1。一旦本程式再次寫入保險庫，每個金鑰檔案都會改用新密碼。</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>無法用新密碼寫入程式關於以往還原的記錄。在再次完成一次還原之前，中途中斷的還原在下次啟動時不會被完成：其記錄會被放到一旁並告知您，記錄中提到的任何內容都不會被移動或刪除。</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>本程式再次寫入保險庫 %1，但無法將其金鑰檔案 %2 改為您目前的密碼：它仍然用您先前的密碼開啟。下次登入時將再次嘗試。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>保險庫「%1」旁邊或其中有一個資料夾，其名稱與還原時移開的資料夾相同，但本程式的任何還原都沒有記錄它：

%2

它保持原樣，其中的任何內容都沒有放入保險庫。請自行檢查，確認其中沒有您需要的內容後再刪除它。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保險庫「%1」開啟時，其資料夾 %2 被另一個保險庫的資料夾取代。不會向那裡寫入「%1」的任何內容，其尚未儲存的變更保留在本程式中：將該保險庫自己的資料夾放回 %2 後，這些變更將儲存到其中。在此之前，請不要結束程式。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保險庫「%1」開啟時，其資料夾 %2 被該保險庫的另一個副本取代。不會向該副本寫入任何內容，尚未儲存的變更保留在本程式中：將開啟該保險庫時所用的資料夾放回 %2 後，這些變更將儲存到其中。在此之前，請不要結束程式。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>另一個程式變更了保險庫 %1 中與本程式相同的項目，而且現在正在寫入該保險庫。此處所做的版本僅保存在本程式中，直到它再次寫入保險庫，因此在此之前請勿結束程式：

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>保險庫 %1 中以下檔案的儲存資料與其記錄不符：它們在本程式之外被更改或截短。每個檔案按其儲存資料所及之處讀取，其記錄保持不變。請從備份中還原這些檔案：

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>現在可以在此處再次變更保險庫 %1：它的資料夾和鎖定檔案已回到原位，本程式再次持有該鎖定。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>現在可以在此處再次變更保險庫 %1：本程式現在持有它的鎖定。</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>在本程式再次寫入保險庫之前，此處所做的變更僅在程式執行期間保留。</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>在本程式被暫停或失去其鎖定期間，程式的另一個副本接管了保險庫 %1，現在正在變更它。此處所做但尚未儲存的變更在本程式執行期間保留在本程式中，並在它再次寫入保險庫時（另一個副本關閉它時）儲存。在此之前，保險庫在這裡以唯讀方式開啟。</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>保險庫 %1 正從兩個鎖定互不可及的位置使用：程式的另一個副本（在 %2 上，自 %3 起）也持有它。它在這裡以唯讀方式開啟，在那裡也是如此。每隔幾秒會再次檢查：一旦只有其中一方持有它，該方就會再次寫入。為此，請在兩個位置之一關閉它（在那裡登出）。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>新增同步對象</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>備份保險庫資料</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保險庫</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>輸入您的密碼</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>線上支援...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>在檔案管理員中開啟</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>還原保險庫資料</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>將檔案儲存至</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示先前的版本</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步狀態</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[選擇語言]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>正在複製項目...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>正在移動項目...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>無法將「%1」移動到「%2」！</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>刪除檔案參照</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保護檔案</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>隨身碟</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>請使用英文字元</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虛擬鍵盤</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>目前項目名稱無效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>封存中的類別名稱無效。</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此處新增保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此處新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的項目。是否要取代？</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>無法將「%1」移動到「%2」！</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>無法將「%1」複製到「%2」！</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>資料夾 %1 已損毀：無法讀取其索引。在修復保險庫之前（保險庫內容，「修復保險庫」），無法在其中放入任何內容。</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>保險庫 %1 已刪除，但無法讀取其損壞的資料夾：%2。為它們儲存的檔案保留在 %3 中。</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>此資料夾已損毀：無法讀取其索引。請修復保險庫以取回其中的檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>%2 中的「%1」已被另一個程式和此處同時變更：另一個程式的版本保留為「%1」，此處所做的版本保留為「%3」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>此處已刪除的 %2 中的「%1」已被另一個程式變更：保留其版本。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>%2 中的資料夾「%1」已被另一個程式重新命名為「%3」：保留該名稱，此處所取的名稱「%1」未保留。其中的內容均未遺失。</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>另一個程式也在 %2 中儲存了名為「%1」的項目：該項目保留此名稱，此處所做的項目保留為「%3」。</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>系統提供的原因：%1。</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 不是本程式的鎖定檔（%2），因此這裡不會寫入此保險庫的任何內容。</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>是連結或不是一般檔案</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>它還有其他名稱</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它屬於其他使用者</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>該檔案指出 %1 上的程式自 %2 起為其持有者。</translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>只有保險庫資料夾所屬群組的帳戶才能共用該保險庫：當程式的任何副本都沒有開啟該保險庫時，檔案所屬的帳戶可以移除它，下次載入時會為該群組重新建立它。</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 無法在此使用（%2），因此不會在這裡寫入此保險庫的任何內容。</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>每隔幾秒會再次檢查：一旦將其移走或刪除，程式就會在那裡建立自己的鎖定檔並再次寫入保險庫。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

本精靈將引導您設定新的獨立隨身碟。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下方清單中選擇 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體識別碼</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell 正在下載並複製資料，讓您的 USB 隨身碟可隨身使用。此程序可能需要幾分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功！

現在可以關閉精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>此隨身碟已設定。請選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>無法將下列檔案寫入隨身碟：

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>無法儲存保險庫清單。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時（分鐘）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>刪除檔案時確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方式：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位元</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位元</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位元</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位元</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>應用程式資料</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛載選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛載位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>我的最愛資料夾</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>磁碟機代號</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後，使用者可以變更個別保險庫的密碼。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保險庫密碼</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選取後，每次登入時都會啟動應用程式</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>此按鈕會清除登入畫面上提供的已記住密碼</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>清除記住的密碼</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>在此系統上保險庫不會以磁碟機代號掛載：選擇此項後它們只在此視窗中開啟。自下次登入起生效。</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>新的掛載位置自下次登入起生效。</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>備份保險庫資料</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>新增保險庫</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;歡迎使用還原精靈。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;本精靈將引導您從先前的備份還原資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔案還原的位置，然後按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請選擇要還原的備份，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選取的備份的加密金鑰無法使用。&lt;/p&gt;&lt;p&gt;備份中有一份金鑰副本，但受密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立備份時使用的密碼，然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的密碼不正確。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請返回後再試一次。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下「還原」後，選取的保險庫中的所有資料都會被備份中的資料取代。&lt;/p&gt;&lt;p&gt;如需變更，請在繼續之前按一下「上一步」。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在還原備份資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;沒有其他可用的備份檔案。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料已順利還原！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;現在可以關閉精靈並存取還原的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選擇要還原的保險庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>未列出的其他保險庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>此備份中儲存的保險庫名稱「%1」不能用作資料夾名稱。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>請選擇要儲存保險庫的資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>無法完整複製備份。未還原任何內容。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>無法完整複製備份。保險庫 %1 保持原樣。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>無法儲存保險庫 %1。</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>無法從此備份還原保險庫 %1。它保持原樣。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>無法從此備份還原保險庫。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>此備份已損毀，無法還原。</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>無法還原此備份。</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>保險庫 %1 保持原樣。</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>無法取代保險庫資料夾 %1：%2。</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>還原備份期間，%1 被替換成了並非本程式建立的內容。還原已停止，未更動其他任何內容。</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>保險庫 %1 已還原，但在此期間 %2 被替換成了並非本程式建立的內容。它被保持原樣。</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>還原沒有開始：程式無法在其設定資料夾 %1 中記錄它（%2）。沒有還原任何內容。</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>未再次開啟保險庫 %1：其資料夾已不再是載入它時的那個資料夾。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>請在下方選擇要還原的檔案：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>還原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1（修訂版 %2） </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>該修訂版本已不存在。</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>該修訂版本比檔頭還短。</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>該修訂版本比列出時短。</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>該修訂版本在列出後已變更。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>無法還原較早的版本 %1。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>無法還原較早的版本 %1：%2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>該修訂版本是一個連結，而不是檔案。</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>該修訂版本不是一般檔案。</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>早期版本 %1 已寫回，但尚未安全地儲存到磁碟：%2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>無法同步其資料夾，因此當機仍可能使其失效。</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>無法儲存保險庫。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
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
        <translation>Keepwell - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久檢查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感謝您使用 %1
您正在使用 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>無法連線到更新伺服器。請檢查您的網際網路連線，稍後再試。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>此 VYN Keepwell 副本在建置時沒有更新金鑰，因此無法檢查更新，也無法安裝更新。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步檔案。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>版本資訊已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 個檔案需要同步。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>版本管理需要更新 %n 個檔案的資訊。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>選擇目標資料夾：</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法開啟檔案以讀取：%1
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法開啟檔案以寫入：%1
錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>無法寫入檔案 %1
錯誤：%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>這不是一般檔案。</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>檔案 [%1] 已被鎖定。
請關閉鎖定該檔案的應用程式，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>檔案 %1 在您開啟後已在其保險庫中被變更，因此您的編輯沒有取代該版本：它以 %2 保存在旁邊。</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>檔案 %1 在您開啟後已在其保險庫中被變更，且您的編輯無法保存在其旁邊（%2）。您的編輯保留在此副本中。</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>檔案 %1 已不在開啟的保險庫中；變更未儲存。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>無法儲存保險庫 %1（錯誤 %2）。</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>上次執行在已開啟檔案中留下的變更已寫回其保險庫：
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>%1 的最後變更無法儲存到保險庫中。副本保存在 %2，僅您本人可讀，並會在您下次登入時寫回；您也可以從那裡開啟它。</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>檔案 %1 在開啟後已在別處被變更（被取代或移除，可能是同一保險庫上的另一個程式所為），因此您的變更沒有儲存到其中。您的編輯保留在此副本中；鎖定時它會保存在 %2。</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>%1 的變更無法儲存到其保險庫中（%2）。副本已保留；它會在下次變更或您下次登入時寫回。</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1（其保險庫未開啟）</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1（無法讀取其資料夾的索引）</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1（無法儲存保險庫，錯誤 %2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>先前的執行在 %1 中留下了已開啟的檔案，無法檢查其中是否有尚未寫入保險庫的變更，因為無法在其旁邊建立用來保存它們的資料夾。它們都沒有被抹除：它們仍留在那裡，僅您本人可讀。請從那裡開啟您仍需要的檔案。</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>%1 的資料夾在其保險庫中正忙，因此您的變更正在等待：資料夾空閒後即會寫回。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另外還有 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>上次執行在已開啟檔案中留下的變更暫時無法寫回其保險庫：
%1
它們保存在以下位置，僅您本人可讀：
%2
請從那裡開啟它們，或釋放磁碟空間（或開啟保險庫）後重新登入：它們會在下次登入時寫回。</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>先前的執行在 %1 中留下了已開啟的檔案，無法檢查其中是否有尚未寫入保險庫的變更，因為無法在其旁邊建立用來保存它們的資料夾。它們都沒有被抹除：每個檔案都留在原處，僅您本人可讀：
%2
請從那裡開啟您仍需要的檔案。</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>這些檔案在上次執行開啟後已在別處被變更或移除，因此那次執行留下的變更沒有寫回：
%1
這些變更保存在以下位置：
%2
請選擇一個資料夾來保存它們，或將它們留在那裡直到您下次登入。</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>%1 所在的保險庫正被本程式的另一個副本變更，因此您的變更尚未儲存到其中。您的編輯保留在此副本中，並會在該副本關閉保險庫後立即寫回。</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>自從先前一次執行開啟這些檔案以來，它們已在各自的保險庫中被變更，因此那次執行留下的變更沒有取代它們。每個變更都以此處列出的名稱保存在其檔案旁邊：
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新資料夾資訊</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼提示可幫助您記住密碼。提示要夠清楚，能讓您想起密碼，又要夠模糊，讓別人無法據此猜出密碼。&lt;/p&gt;&lt;p&gt;例如：密碼為 &lt;i&gt;Rex2011!dog&lt;/i&gt; 時，提示可以是 &lt;i&gt;小狗&lt;/i&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>預估剩餘時間：    0.00 分鐘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>預估剩餘時間：</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>安裝</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 終端使用者授權合約&lt;/h3&gt;
&lt;p&gt;本合約由您與 VYN Keepwell（本軟體）的製造商 VYN Security BV 訂立。安裝或使用本軟體即表示您接受本合約。如果您不接受，請勿安裝或使用本軟體。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 授權。&lt;/b&gt; 您可以在自己擁有或控制的電腦和 USB 隨身碟上安裝並使用本軟體，用於您自己的檔案。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的密碼。&lt;/b&gt; 本軟體使用由您的密碼產生的金鑰加密保存您的檔案。密碼不會儲存在任何地方，也無法找回：如果您遺失密碼，無論是您或製造商都無法開啟您保險庫中的檔案。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt; 您不得出售、出租或出借本軟體，也不得移除其聲明。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 備份。&lt;/b&gt; 請備份對您重要的檔案。儲存媒體會故障，隨身碟會遺失。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 不提供擔保。&lt;/b&gt; 本軟體按現狀提供，不附帶任何形式的擔保。在法律允許的範圍內，製造商不對因使用本軟體而造成的任何資料遺失或其他損害負責。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 更新。&lt;/b&gt; 本軟體可能會查詢是否有較新的版本。查詢時不會傳送任何檔案或密碼。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安裝到這台電腦</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主機名稱：</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安裝到此隨身碟</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下方清單中選擇 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體識別碼</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示：（選填）</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>正在將 VYN Keepwell 複製到 USB 隨身碟</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>安裝完成</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>您的電腦上已有保險庫。是否要使用該保險庫？</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保險庫。是否要使用該保險庫？</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解除鎖定保險庫：</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>找不到此保險庫的索引檔案。請執行修復！</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>無法使用 %1 中的保險庫：無法讀取其版本檔案。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>無法使用 %1 中的保險庫：其名稱無效。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>無法在「%1」中寫入保險庫結構。請確認您可以寫入此資料夾，然後再試一次。</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>無法儲存保險庫清單。請檢查資料夾後再試一次。</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>密碼至少需要六個字元。請確認輸入正確。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>兩次輸入的密碼不相符。請確認兩者都輸入正確。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>無法將下列檔案寫入隨身碟：

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>無法將 VYN Keepwell 複製到隨身碟。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>下載的套件中沒有適用於隨身碟的程式。</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>未連接 USB 隨身碟：請連接一個以便安裝到其上。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>此 VYN Keepwell 副本建置時沒有更新金鑰：程式本身無法複製到隨身碟，只能複製您的保險庫和設定。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>無法使用 %1 中的保險庫：其檔案 %2 已損毀。保險庫保持原樣。設定完成後，請使用「還原保險庫資料」從備份還原它。</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>您的保險庫和設定已在隨身碟上。按「下一步」在沒有程式的情況下完成設定，或按「上一步」重試複製。</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>無法讀取同步狀態檔案</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失敗：同步對象不存在</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>已略過 %1：資料夾是空的，但上次同步時其中有檔案</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>已略過 %1：保險庫資料夾不存在</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>未處理 %1：這是指向資料夾外、不存在的位置或上層資料夾的連結</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>無法讀取資料夾 %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>同步失敗：保險庫 %1 未載入</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同步失敗：%1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>無法讀取同步對象清單</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定義同步對象。</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>已略過 %1：無法讀取保險庫資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>已略過 %1：此名稱無法在磁碟上使用</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>無法複製 %1：%2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>已移除先前同步在 %2 中留下的 %1 個未完成副本</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>已略過 %1：複製期間該檔案已變更；下次同步時會複製它</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>已略過 %1：它是連結而不是資料夾，因此沒有將保險庫的任何內容寫入其中。請在保險庫屬性中移除此同步對象，並選擇該資料夾本身。</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>使用者編號 %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>已略過 %1：此資料夾屬於 %2，而不屬於您，因此沒有將保險庫的任何內容寫入其中。請在保險庫屬性中移除此同步對象，並選擇您自己的資料夾。</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>未處理 %1：保險庫無法保存此名稱（其中含有 \ : * ? &quot; &lt; &gt; | 之一）</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>它是保險庫資料夾 %1、位於其中或包含它</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>它是程式的設定資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>已略過 %1：%2，因此沒有將保險庫的任何內容寫入其中。請在保險庫屬性中移除此同步對象，並選擇其他資料夾。</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>已略過 %1：此資料夾未在這部電腦上確認用於同步，因此沒有將保險庫的任何內容寫入其中。請在下次同步詢問時確認。</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>已略過 %1：這部電腦上為此同步對象選擇的資料夾是 %2，而不是這個，因此沒有將保險庫的任何內容寫入其中。能夠寫入保險庫資料夾的人可能變更了其同步對象清單：請在保險庫屬性中移除此同步對象，然後重新加入所需的資料夾。</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>未寫入同步狀態：無法儲存保險庫：%1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>無法寫入同步狀態檔案：%1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>已複製回 %1：它在磁碟上已被刪除，但自上次同步以來在保險庫中被修改過</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>已複製回 %1：它的資料夾在磁碟上已被刪除，但自上次同步以來它在保險庫中被新增或修改過</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>已複製回 %1：它在保險庫中已被刪除，但自上次同步以來在磁碟上被修改過</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>已複製回 %1：它的資料夾在保險庫中已被刪除，但自上次同步以來它在磁碟上被新增或修改過</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 在兩側都被修改過：它保留保險庫的版本，磁碟的版本另存為 %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 在兩側都被修改過：它保留磁碟的版本，保險庫的版本另存為 %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>已保留不動 %1：它既不是檔案也不是資料夾，而保險庫只能保存這兩種</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>其路徑不是從根資料夾 (/) 開始的</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>它是以資料夾形式顯示保險庫的資料夾 %1、位於其中或包含它</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>這是您自己的資料夾。</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>它位於不記錄擁有者的磁碟機上：擁有該磁碟機的任何人都可以讀取它。</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>這部電腦上的其他帳戶都無法讀取它。</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>編號 %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>除您之外，群組 %1 的成員也可以讀取它。</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>除您之外，群組 %1 的成員也可以讀取它：%2。</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>已略過 %1：這部電腦上的所有帳戶都可以讀取此資料夾，且它未在這部電腦上確認用於同步，因此沒有將保險庫的任何內容寫入其中。如果您希望保險庫的檔案以未加密形式放在那裡，請在保險庫內容中移除此同步對象，然後重新加入該資料夾。</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>未同步 %1：這些名稱僅大小寫不同，保險庫無法區分它們。請只保留一個，重新命名其餘的。</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>無法將 %1 重新命名為 %2：%3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>無法重新命名 %1 以將其保留在取代它的項目旁邊：%2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 已在 %2 處被檔案取代：在回答是否刪除之前，該資料夾保留為 %3</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 已在 %2 處被資料夾取代：在回答是否刪除之前，該檔案保留為 %3</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 已恢復其名稱：先前的一次同步在重新命名它時被中斷</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>未處理 %1：一次同步在重新命名此資料夾中的一個項目時被中斷，該項目留在隱藏名稱 %2 下。請恢復其名稱，然後再次同步。</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>未同步 %1 和 %2：兩邊對它的重新命名不同：請選擇一個名稱。</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步進度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保險庫 %1/%2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>沒有同步任何項目</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已順利完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>同步已完成，但發生錯誤。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已順利完成。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>無法刪除 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 確認刪除檔案</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下方列出的檔案將被永久刪除。是否繼續？
如果繼續，將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇，不再詢問</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>未刪除 %1：其路徑經過一個連結，或指向同步資料夾之外</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>在兩側都被修改、或在一側被修改而在另一側被刪除的檔案，兩個版本都已保留：清單中列出了每個檔案及其旁邊保留的副本。</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>同步已完成，但存在衝突。</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>無法記錄「不要刪除」的回答：下次同步時會再次詢問</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>未完成，下次同步時將重試：</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>以及另外 %1 項，已在視窗中列出</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - 保險庫 %1 的同步狀態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在重新整理...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>進行中</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>要從保險庫複製到磁碟的項目：</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>要從磁碟複製到保險庫的項目：</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>要從磁碟刪除的項目：</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>要從保險庫刪除的項目：</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保險庫已同步</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 被兩個程式寫入：較新的版本保留名稱，較早的版本以 %2 保存在旁邊。</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>在先前的當機之後，曾與保險庫中另一個項目指向同一儲存資料的項目：%1。兩者都已保留，現在各自擁有自己的副本。</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>在先前的當機之後，與保險庫中另一個項目指向同一儲存資料的項目：%1。兩者都會保留；透過其中一個所做的變更也會出現在另一個中。複製此類檔案即可使其擁有自己的資料。</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>顯示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全等級</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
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
        <translation>重設</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路徑：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保險庫版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保險庫密碼</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修復保險庫</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步對象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保險庫資料夾</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>版本管理</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>啟用版本管理</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>個版本</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>設定版本數</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步的資料夾：</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>無法新增同步對象。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>無法移除同步對象。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>無法設定保險庫密碼。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否要將保險庫升級到最新版本？</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>無法升級保險庫。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>開始修復索引檔案</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>已取消：不再檢查其餘的儲存檔案</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>已移除項目：%1，已還原項目：%2，已建立資料夾：%3，已略過檔案：%4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>無法儲存修復後的索引。變更已保留，稍後會再次儲存。</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>沒有需要修復的保險庫。</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>保險庫資料夾 %1 不存在、是空的或無法讀取：未修復任何內容。</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>保險庫未載入且其索引存在：請先登入該保險庫，再進行修復。</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>無法儲存保險庫的最新變更：未修復任何內容。</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>它是連結</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>它不在其名稱所對應的位置</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>已重寫資料夾 %1 的索引</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>已移除項目 %1：其儲存檔案不存在</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>無法讀取其檔頭</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>其儲存的名稱 %1 不是安全路徑</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>無法讀取其資料夾 %1 的索引</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>其資料夾路徑 %1 經過了一個檔案</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>已建立資料夾 %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>已還原 %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>已將 %1 還原為 %2：原名稱已被使用</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>路徑 %1 已有另一個資料夾</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>有檔案與資料夾 %1 同名</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>已根據索引建立資料夾 %1</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>已略過 %1：%2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>修復期間保險庫被關閉；此前已修復的內容會保留。</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>修復已完成，但略過了 %n 個已儲存的檔案：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>保險庫索引和已儲存的檔案都無法以此保險庫的金鑰開啟：未修復任何內容。</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>無法將損毀的索引 %1 移到一旁：未修復任何內容。</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>無法讀取索引 %1：已移到一旁保存為 %2，並依已儲存的檔案重建</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>已移除資料夾 %1 的舊索引</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>其儲存的資料被截斷（%2 位元組中的 %1 位元組）</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>無法重新寫入損毀的版本檔案 %1：未修復任何內容。</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>版本檔案 %1 遺失：已重新寫入</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>版本檔案 %1 已損毀：已另存為 %2，並重新寫入</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>無法重新寫入損毀的金鑰檔案</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>無法讀取金鑰檔案 %1：已另存為 %2，並以保險庫的金鑰重新寫入</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>修復已完成，但在 %1 之後對保險庫所做的部分變更已隨損毀的日誌遺失，無法找回。</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 無法與保險庫同步：%2。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>以及另外 %n 個，每個都已在上方列出</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>其儲存資料比記錄更長（%1 / %2 位元組）</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>終端使用者授權合約</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 終端使用者授權合約&lt;/h3&gt;
&lt;p&gt;本合約由您與 VYN Security BV（製造商）訂立，涵蓋 VYN Keepwell 軟體及其更新與文件（本軟體）。勾選下方的核取方塊並繼續，即表示您接受本合約。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 授權。&lt;/b&gt; 製造商授予您個人、非專屬且不可轉讓的授權，讓您在自己擁有或控制的電腦和隨身碟上安裝並使用本軟體。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的資料。&lt;/b&gt; 本軟體使用由您的密碼衍生的金鑰加密您的檔案。製造商從不會收到您的密碼或金鑰，密碼遺失後也無法復原檔案。請妥善保管您的密碼和備份。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt; 您不得出租、租賃或再授權本軟體，也不得移除其聲明。本軟體的部分內容是適用各自授權的開放原始碼元件，已隨本軟體列出；本合約不限制您依據這些授權享有的權利。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 更新。&lt;/b&gt; 本軟體可能依下文所述檢查更新，且僅在您同意時安裝更新。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 不提供擔保。&lt;/b&gt; 在法律允許的範圍內，本軟體按現狀提供，不附帶任何擔保。在法律允許的範圍內，製造商不對因使用本軟體造成的資料遺失或其他損害負責。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 終止。&lt;/b&gt; 如果您未遵守本授權，授權即告終止；屆時您應移除本軟體。&lt;/p&gt;
&lt;p&gt;問題： &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. 隱私權： &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;標準終端使用者授權合約&lt;/h3&gt;&lt;p&gt;VYN Security 產品系列的標準合約。產品未附帶自己的合約時適用。&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;定期檢查更新：&lt;/h4&gt;
&lt;p&gt;本應用程式會定期與網際網路上的伺服器通訊，以尋找並取得軟體更新。&lt;/p&gt;
&lt;p&gt;可以在檢查更新對話方塊中關閉此行為。&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;本產品包含由 OpenSSL Project 開發、用於 OpenSSL Toolkit 的軟體（https://www.openssl.org/）。OpenSSL 3 依據 Apache License 2.0 版（英文原文）授權：&lt;/p&gt;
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
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>終端使用者授權合約</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>請仔細閱讀下列授權合約</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;隨身碟終端使用者授權合約&lt;/h3&gt;
&lt;p&gt;本合約由您與您的隨身碟製造商（磁碟機製造商）訂立，涵蓋磁碟機製造商提供的軟體和裝置。勾選下方的核取方塊即表示您接受本合約。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用。&lt;/b&gt; 您可以在自己擁有或控制的電腦上，將磁碟機製造商隨身碟中提供的軟體與這些隨身碟一起使用。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 不提供擔保。&lt;/b&gt; 在法律允許的範圍內，本軟體按現狀提供；磁碟機製造商對裝置本身的保固不受影響。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 隱私權。&lt;/b&gt; 磁碟機製造商如何處理個人資料，請參閱其隱私權聲明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>我已閱讀並同意授權合約和&lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;隱私權聲明&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;適用於隨身碟的 VYN Keepwell&lt;/h3&gt;
&lt;p&gt;VYN Security BV 授予磁碟機製造商隨身碟的使用者授權，讓其依據上述磁碟機製造商的合約使用這些隨身碟中提供的 VYN Keepwell。您的密碼和金鑰永遠不會離開您的電腦或隨身碟。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方式</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>複製檔案並貼到主畫面</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>按一下「新增檔案」按鈕瀏覽並新增檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用備份功能防止資料遺失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
