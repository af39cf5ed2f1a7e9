<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
</context>
</TS>
