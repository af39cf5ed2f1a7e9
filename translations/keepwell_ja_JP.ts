<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>既存の金庫を追加</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>同期先を追加</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>金庫データをバックアップ</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>金庫をバックアップ</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>金庫を切断</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>オンラインサポート...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メインツールバー</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>マイ金庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュドライブ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい金庫</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>金庫データを復元</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>ファイルの保存先</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[言語を選択]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログが有効になりました。ログファイルはここに作成されます:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 はすでに実行中です。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>金庫「%1」を保存できませんでした。</translation>
    </message>
</context>
</TS>
