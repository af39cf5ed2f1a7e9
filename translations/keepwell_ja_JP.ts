<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV.&lt;br/&gt;無断転載を禁じます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>金庫を追加</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>先に金庫を保存できませんでした。バックアップにはディスク上にあった内容が含まれます。</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>金庫の鍵をバックアップに封入できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>バックアップのフォルダー %1 を読み取れません: %2。</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>バックアップにリンク %1 が含まれています。復元はリンクをたどりません。</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>バックアップに、ファイルでもフォルダーでもない %1 が含まれています。</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>バックアップ フォルダー %1 を読み取れません: %2。</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>%1 の空き容量を読み取れません: %2。</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>このバックアップの復元には %1 が必要ですが、金庫のドライブの空きは %2 しかありません。</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>%1 の保存データがありません。</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>%1 の保存データはファイルではありません。</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>%1 の保存データは短すぎてヘッダーを含められません。</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>%1 の保存データが記録より短くなっています。</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>%1 の保存データのヘッダーが破損しています。</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>%1 のフォルダー インデックスを読み取れません。</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>その保存データはリンクです</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>その保存データはフォルダーです</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>その保存データはファイルでもフォルダーでもありません</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 をコピーできませんでした: %2。</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>金庫の %1</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>金庫のどのフォルダーも指していないフォルダーインデックス</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>金庫のどのファイルも指していない保存データ</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>%1 のフォルダーインデックス</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>%1 の以前のバージョン</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>バックアップの最後に金庫の変更が一時停止しませんでした。金庫の負荷が下がってから再試行してください。</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>保管庫の最新の変更をジャーナルに書き込めなかったため、バックアップに含めることができませんでした。保管庫のドライブに空き領域を作ってから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>現在のサイズ</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>前回のバックアップ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>%1 のバックアップは不完全です。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>%1 のバックアップに失敗しました: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>金庫はもう存在しません。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>新しいパスワードを再入力してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>よいヒントは、他人には分からない形でパスワードを思い出させてくれます。あなただけがパスワードと結び付けられることを書いてください。

例えば、パスワード「Rover#2009」なら、ヒントは「初めて飼った犬と、うちに来た年」などです。</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7 文字以上にする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後この確認を表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>%1 はリンクであるか 2 つ目の名前を持つため、別のファイルにつながっている可能性があります。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 は通常のファイルではありません (FIFO、デバイス、またはフォルダーがあります)。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 は別のアカウントのものです。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>フォルダー %1 を作成できませんでした (%2)。ホームフォルダーに書き込めることを確認してから、ロックして再度ログオンしてください。</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 はリンクであり、あなた自身のフォルダーではありません。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 は別のアカウントのものです。</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 はあなた自身のフォルダーではありません。</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>これを移動または削除してから、ロックして再度ログオンしてください。そうすると金庫がそこに表示されます。</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>認証情報は https でのみ送信されます</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>リモート サーバーへの接続がタイムアウトしました</translation>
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
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>ドキュメント [%1] を開く既定のアプリケーションが設定されていません</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この金庫を読み込めませんでした。別のコンピューターにあるか、元の金庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>次の項目をコピーまたは移動できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1 はコピーも切り取りもできません: パスに文字「|」が含まれています。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 には既に &apos;%2&apos; という名前のファイルがあります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュドライブのファイルシステムの制限か、ドライブの空き容量不足が原因の可能性があります。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>フォルダーには既にファイル &apos;%1&apos; があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの取り出し先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 は選択した項目の一部を取り出せません。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は指定したパスにフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルの取り出し先: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>フォルダー %1 をそれ自体の中にコピーまたは移動することはできません。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>新しいフォルダーの名前を入力してください:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>新しい名前を入力してください:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>金庫 [%1] を削除しようとしています。この金庫内のファイルもすべて削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別の名前を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変わります。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 登録</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>ファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログインの試行回数が上限 (10 回) を超えました。1 分待ってから、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>金庫一覧ファイルの読み込みに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュドライブ上の金庫が見つかりません。新しく作成しますか?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この金庫を読み込めませんでした。別のコンピューターにあるか、元の金庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>金庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>金庫の場所にはアクセスできますが、金庫を読み込めませんでした。金庫の修復を試みますか?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>オプションはすぐに適用されますが、設定ファイルに保存できませんでした。プログラムを終了すると失われます。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力した現在のパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>パスワードを変更できませんでした。</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>パスワードは変更されましたが、次の金庫の鍵ファイルを更新できませんでした: %1。これらは再度追加すると、古いパスワードで開きます。</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限が切れました。高い安全性を保つため、パスワードは定期的に変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>検索インデックスの作成が終わるまでお待ちください...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>金庫の一覧を保存できませんでした。</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、金庫の保護: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>ディスクの空き %1 / %2 (%3% を使用中)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - フォルダーのプロパティ</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 金庫のプロパティ</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>新しい金庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>選択したフォルダーには既に金庫があります。「既存の金庫を追加」で開いてください。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の金庫は既に存在します。別の名前を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot; に金庫の構造を書き込めません。このフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の金庫があるフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選択したフォルダーに金庫はありません。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 指定した名前の金庫は既に存在します。別の名前を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 同じ名前の金庫が既に存在します。
新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この金庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>金庫のロックを解除するパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した金庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は金庫ではありません。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>新しい金庫を作成</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>既存の金庫を追加</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>金庫を「マイ金庫」のフォルダーとして表示できません。このウィンドウでは引き続き開けます。

理由: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>金庫が破損しています!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>金庫の破損が見つかりました。今すぐ金庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>今すぐ修復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>後で修復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>孤立したファイルを削除</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中の USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックして %1 を終了してください</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新を確認しています... お待ちください</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の設定</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新をダウンロードしています...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>パッケージのアドレスが https アドレスではありません。</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>パッケージのアドレスが有効なファイルを指していません。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>ダウンロードに失敗しました: %1。</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>パッケージ ファイルが失われました。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>サーバーが https ではないアドレスにリダイレクトしました: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>サーバーのリダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>ダウンロードしたパッケージを検証できませんでした。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>インストールに失敗しました。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションを更新できませんでした。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新プログラムがアクセス許可を設定できませんでした。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新プログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>同期するファイルの一覧を取得しています...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>このフォルダーと同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>金庫にデータがないため、バックアップするものはありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>金庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップ中...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップの場所にバックアップ ファイルがありません</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>ログが有効になりましたが、ログファイルをここに作成できません:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>実行中のバックアップまたは復元が終わり次第、プログラムはロックされます。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>この VYN Keepwell はアップデートキーなしでビルドされているため、ダウンロードしたパッケージを検証できません。アップデートとポータブルコピーは利用できません。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>金庫 %1 のインデックスが破損していて読み取れないため、金庫を開けません。今すぐ修復しますか? 破損したインデックスは金庫のファイルの横に保持されます。</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>ファイル %1 は保存されませんでした。金庫に保存されたデータが途中で切れているか破損しているため、すべてを読み取れません。このファイルについては何も書き込まれていません。ファイル全体を取り戻すには、バックアップから金庫を復元してください。</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>金庫の一覧を読み取れませんでした。一覧が破損しています。%1 として別に保管し、空の一覧に置き換えました。金庫そのものには触れていません。「既存の金庫を追加」で各金庫をもう一度追加してください。</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>この金庫のキー ファイル %1 は破損していて読み取れないため、ここではどのパスワードでも金庫を開けません。「金庫データを復元」でバックアップから金庫を復元するか、金庫がまだ一覧にあり開ける環境で、そのプロパティの「金庫を修復」を実行してください。修復によりキー ファイルが書き直されます。</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>このパスワードでは金庫を開けません。パスワードが正しい場合は、キー ファイル %1 が破損している可能性があります。バックアップから金庫を復元するか、まだ一覧にある環境で修復してください。もう一度試しますか？</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>保管庫「%1」を保存できません。保管庫があるドライブがいっぱいです。

そのドライブの保管庫以外の場所に空き容量を作ってください (保管庫の場所: %2)。たとえば不要になった他のファイルを削除するか移動します。保管庫内で削除したファイルの容量は、保管庫が保存されるまで戻りません。空き容量ができしだい保管庫は保存されます。それまでは、最新の変更はプログラムの実行中にのみ保持されます。</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>金庫 %2 のフォルダー %1 が破損しています。インデックスを読み取れないため、そのファイルは表示されません。今すぐ金庫を修復を試みますか？</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>金庫 %1 のバージョン ファイルが破損しているため、金庫を開けません。今すぐ修復しますか？修復では金庫のインデックスから書き直します。破損したファイルは金庫のファイルの横に保管されます。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>金庫 %1 のインデックスが見つからないため、金庫を開けません。今すぐ修復しますか？修復では金庫に保存されたファイルからインデックスを再構築します。</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>%2 以降に金庫 %1 に加えた変更の一部を読み戻せませんでした。ジャーナルが破損しています。破損した部分より前の変更は保持されましたが、それ以降の変更は失われました。それ以降に変更したファイルを確認してください。破損したジャーナルは金庫のファイルの横に保管されます。</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>VYN Keepwell をフラッシュ ドライブから実行している間は使用できません。</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>使用できません: この VYN Keepwell は更新キーなしでビルドされているため、検証済みのプログラムをフラッシュ ドライブにコピーできません。</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>準備する USB フラッシュ ドライブを接続してください。</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>同期が停止するのを待っています...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>%1 の金庫は使用できません: ファイル %2 が破損しています。フォルダーはそのまま残されます。[金庫データを復元] でバックアップから金庫を復元してください。</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>金庫リスト %1 は破損しています。読み取ることができず、パスワードをこのリストで確認することもできません。このリストを別の場所に退避し、空のリストで始めることができます。次に入力するパスワードがログオンパスワードになり、金庫は「既存の金庫を追加」で再度追加します。このコマンドは各金庫自身のパスワードを確認します。</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>空のリストで始める</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>パスワードをもう一度入力してください。これがログオンパスワードになります:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>フォルダー %1 を読み取れません (アクセスが拒否されました)。所有者にアクセス権を依頼するか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>2 つのパスワードが一致しません。何も変更されていません。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 は別のアカウントのものです。</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>%1 は他のアカウントが変更できます。</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 はリンクであるか、通常のファイルまたはフォルダーではありません。</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>%1 の設定は使用されません: %2

代わりにあなた自身の設定フォルダーが使用されます:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>名前にすべてのプラットフォームでは使えない文字が含まれています (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>名前がディスクの許す長さ (255 バイト) を超えています</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>フォルダーのインデックスが壊れていて読み取れません。金庫を修復してください (金庫のプロパティ、「金庫を修復」)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>選択した次の項目は %1 に保存されませんでした:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>フォルダーを選択...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>変更の保管先</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>金庫「%1」の復元は完了する前に中断されました。金庫は復元前のままです。まだ復元したい場合は、もう一度復元してください。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>金庫「%1」の復元は中断されました。復元前の金庫は %2 に保管されています。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>金庫「%1」の復元は中断され、復元されたコピーは完全ではありません。金庫は復元前の状態に戻されました。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>金庫「%1」の復元は中断され、復元されたコピーは完全ではありません。復元前の金庫は %2 に保管されています。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>金庫「%1」の復元は、復元されたコピーが金庫の場所に置かれた後で中断されました。復元は完了しました。金庫にはバックアップのデータが入っています。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>金庫「%1」の復元は、復元されたコピーが金庫の場所に置かれた後で中断されました。復元は完了しましたが、金庫の古いフォルダー %2 を削除できませんでした。金庫を確認したら、ご自身で削除してください。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>フォルダー「%1」には未完成の新しい金庫があります。鍵が保存される前に作成が中断されており、ファイルは含まれていません。このフォルダーに新しい金庫を作り直しますか?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>フォルダー「%1」には未完成の新しい金庫があります。鍵が保存される前に作成が中断されたため、開くことができません。ファイルは含まれていません。このフォルダーで［新しい金庫］を使って金庫を作り直してください。</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>名前が長すぎます。名前は最大 255 バイトまでです。基本的なラテン文字以外の文字は 1 文字あたり 2～4 バイトを使います。</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>金庫 %1 は読み取り専用のドライブ上にあるため、その中のものは何も変更できません。</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>ロックにより %1 へのファイルの暗号化が完了前に停止しました。まだ金庫に入っていないファイルは除外されました。もう一度追加してください。</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>金庫に暗号化できるのはファイルとフォルダーだけです。次のものは除外されました:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>ロックにより %1 へのファイルの保存が完了前に停止しました。まだ保存されていないファイルは除外されました。もう一度保存してください。</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>削除しています...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>保管されたコピーを開く</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>金庫の版で置き換える</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>別のプログラムがフォルダー %1 を保存しましたが、そのインデックスをここでは読み取れません。破損しているか、別のキーで書き込まれています。その上には何も書き込まれていません。このフォルダーでここで行った変更はまだ保存されていません。その他の変更はすべて通常どおり保存されます。

このフォルダーは保存のたびに再試行されます。この状態が続く場合は、そのフォルダーの変更したファイルを金庫の外に保存し（ファイルの保存先）、金庫を修復してください（金庫のプロパティ、「金庫を修復」）。</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 は金庫と同期できません: %2。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>金庫「%1」の復元は完了しましたが、金庫の古いフォルダーの削除が中断されました。その削除は今完了しました。金庫にはバックアップのデータが入っています。</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>金庫リスト %1 がないため、パスワードをこのリストで確認できません。空のリストで始めることができます。次に入力するパスワードがログオンパスワードになり、金庫は「既存の金庫を追加」で再度追加します。このコマンドは各金庫自身のパスワードを確認します。</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>入力したパスワードで、空の金庫リストを %1 に作成しました。金庫そのものには手を加えていません。各金庫を「既存の金庫を追加」で再度追加してください。</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>次の金庫は読み取れなかったため、開かれませんでした:

%1

各フォルダーが存在し、開く権限があることを確認してから、ロックして再度ログオンしてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>「%1」(%2): %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>新しい金庫リストは保存されましたが、ディスクがそれを確認できませんでした。</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>この変更の日付を設定に保存できませんでした。プログラムを次に起動すると、パスワード変更の通知は前回の変更から数えられます。</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>読み取れませんでした: %1 後でもう一度保存してください。</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>削除は %2 項目中 %1 項目の後で取り消されました。残りはそのままです。</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>これらの名前は有効な UTF-8 ではありません（ボールト内の名前はすべて UTF-8 である必要があります）。そのため除外されました。名前を変更して、もう一度追加してください:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>金庫「%1」のフォルダー内への復元が、金庫のファイルを移動している途中で中断されました。復元前の金庫のファイルは %2 に保存されています。金庫を確認し、足りないものをそこから戻してください。</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>金庫リストは保存されましたが、ディスクがそれを確認できませんでした。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>別のプログラムが、このプログラムと同じ金庫 %1 の項目を変更しました。失われたものはありません:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>金庫の復元が中断されましたが、プログラムによるその記録を読み取れませんでした（%1 として保管）。復元した金庫が見当たらない場合は、もう一度復元してください。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>金庫「%1」の %2 への復元は完了しましたが、それを記録する前にプログラムが停止しました。金庫にはバックアップのデータが入っています。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>金庫「%1」の %2 への復元は完了する前に中断されました。その内容は何も残していません。まだ復元したい場合は、もう一度復元してください。</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>一部の変更を %1 に置けませんでした。それらは今の場所に残っています:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>最後に保存した後にこの保管庫で行った変更はドライブ上にないため、今終了すると失われる可能性があります。

変更を残すには、「戻る」を選び、そのドライブの空き領域を増やすか、ドライブが接続されていて書き込み可能であることを確認してから、もう一度「終了」を選んでください。</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>最後に保存した後にこの保管庫で行った変更はドライブ上にないため、今アップデートをインストールすると失われる可能性があります。

変更を残すには、「戻る」を選んでください。アップデートはインストールされません。そのドライブの空き領域を増やすか、ドライブが接続されていて書き込み可能であることを確認してから、もう一度アップデートをインストールしてください。</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>このまま終了</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>最後に保存した後にこの保管庫で行った変更はドライブ上にないため、失われる可能性があります。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>保管庫「%1」を保存できません。%2 に書き込めません。

ドライブが接続されていて書き込み可能であることを確認してください。可能になりしだい保管庫は保存されます。それまでは、最新の変更はプログラムの実行中にのみ保持されます。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>金庫「%1」の復元は完了する前に中断されました。フォルダーがまだ復元自身のものであると確認できないため、%2 に残されたものは削除していません。この金庫は一覧にありません。そのフォルダーを確認し、あなたのものが何も入っていなければ削除して、まだ復元したい場合は金庫をもう一度復元してください。</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>ファイル %1 を追加できません: 保管庫があるドライブ %2 がいっぱいか、保管庫が変更を保存するのに必要な空き容量が残らなくなります。

不要なファイルを削除するなどしてそのドライブに空きを作り、もう一度ファイルを追加してください。</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>金庫がロックされたとき、%1 は My Vaults 内のフォルダーを通じて書き込み中でした: ファイルが完全かどうか確認してください。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>設定フォルダーに、このプログラムの検査値を持たない復元の記録があります。このプログラムが書いたものではない可能性があります（%1 として保管）。記録に書かれたものは何も移動も削除もしていません。復元した保管庫が見当たらない場合は、もう一度復元してください。</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>保管庫 %1 のアーカイブ処理はスキップされました: 保管庫はプログラムの別のコピーによって変更されています。</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>新しいパスワードが現在のパスワードと同じため、パスワードは変更されませんでした。別の新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>保管庫 %1 の同期はスキップされました: 保管庫はプログラムの別のコピーによって変更されています。</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>金庫 %1 はこのコンピューターのフォルダー %2 と同期されています。これは、このバージョンが選択したフォルダーを記録する前に作られた同期先です。ファイルは暗号化されずにそこへコピーされます。%3

金庫を %2 と同期しますか?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>パッケージが更新に許される %1 MiB を超えているため、ダウンロードされませんでした。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>フォルダー &quot;%1&quot; は金庫 %2 のフォルダーの中にあるため、そこに金庫を作ることはできません。その外にあるフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>プログラムの別のコピーが保管庫 %1 を変更しています: そのコピーが閉じるまで、ここでは読み取り専用で開かれています。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>保管庫 %1 はここで再び変更できます: プログラムの別のコピーが閉じました。</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>保管庫 %1 のドライブはロックに対応していないため、このプログラムは他のプログラムが同時に保管庫を変更するのを防げません。そうしたプログラムがあると、その変更は競合コピーとして横に保存されることがあります。</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>保管庫 %1 は読み取り専用で開かれています: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2、ヘッダーを読み取れません)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>保管庫 %1 には、どのインデックスにも記載されていない保存データが合計 %2 あります。書き込めなかった保存、または保存前に終了したプログラムがドライブに残したものです。

%3

保存されたときの名前で保管庫に戻しますか、それとも削除してドライブの空き容量を取り戻しますか？「後で」を選ぶとそのまま残り、次回のログオン時にもう一度確認されます。</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>戻す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>保存ファイル %2 個のうち %1 個を削除しました。残りは保管庫に再び記載されたか、その後変更されたため、残してあります。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>プログラムの別のコピーが保管庫 %1 を変更しています。そのコピーが閉じるまで、ここでは読み取り専用で開かれています。</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>プログラムの別のコピー (%1 上、%2 から) が保管庫 %3 を変更しています。そのコピーが閉じるまで、ここでは読み取り専用で開かれています。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>保管庫「%1」は保存できなかった変更を保持したまま開いていますが、そのフォルダー %2 を読み取れません: %3

フォルダーが存在し、開く権限があることを確認してください。書き込めるようになりしだい変更は保存されます。それまではプログラムを終了しないでください。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>保管庫「%1」を開けません: ロック ファイルの 1 つがこのプログラムのものではありません。%2

保管庫のフォルダー %3 からそれを削除し、ロックしてからもう一度ログオンしてください。</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 を起動できません: ロック ファイルがこのプログラムのものではありません。%2

それを削除してから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>ウィンドウのロック中に保管庫リスト %1 が別のファイルに置き換えられ、そのファイルを退避できなかったため、リストは書き直されていません。保管庫は以前のとおり開いています。空き領域を作るかフォルダーを確認してから、ロックしてもう一度ログオンしてください。</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>ウィンドウのロック中に保管庫リスト %1 がなくなっていました。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>ウィンドウのロック中に保管庫リスト %1 が別のファイルに置き換えられました。そのファイルは %2 として退避しました。</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>このプログラムが保持しているリストから書き直すことができませんでした。保管庫は以前のとおり開いています。リストが保存されるまで (ロックしてもう一度ログオンしてください) プログラムを終了しないでください。</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>このプログラムが保持しているリストから、ロック前にあったすべての保管庫を含めて書き直しました。</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>このプログラムがボールト %1 を変更している間に、そのロックファイルまたはフォルダーが削除されたか置き換えられました。このプログラムが再びロックを保持するまで、ここからは何も書き込まれません。以前に保存した内容は保持されます。プログラムの別のコピーが現在このボールトを開いている場合は、どちらか一方でボールトを閉じてください。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>設定フォルダーに、このプログラムが既に処理済みの復元の記録があります。誰かが元に戻したものです（%1 として保管）。そこに記されたものは何も移動も削除もされていません。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>金庫「%1」の横または中に、復元がコピー先に使う名前のフォルダーがありますが、このプログラムのどの復元もそれを記録していません:

%2

そのまま残しました。ご自身で確認し、必要なものが何も入っていないと分かったら削除してください。</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保管庫 &quot;%1&quot; のドライブが、保管庫を開いている間に取り外されました。保管庫にはこれ以上何も書き込まれず、まだ保存されていない変更はこのプログラム内に保持されています。ドライブを元に戻すと、変更はそこに保存されます。それまではプログラムを終了しないでください。</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>パスワードは変更されました。次の保管庫はプログラムの別のコピーが書き込んでいるため、そのキー ファイルは当面そのままです: %1。このプログラムが再び保管庫に書き込むと、それぞれ新しいパスワードに従います。</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>過去の復元に関するプログラムの記録を新しいパスワードで書き込めませんでした。次に復元が完了するまで、途中で中断された復元は次回の起動時に完了されません。その記録は別に保管されてお知らせされ、記録に示されたものは移動も削除もされません。</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>このプログラムは保管庫 %1 に再び書き込みますが、そのキー ファイル %2 を現在のパスワードに合わせることができませんでした。以前のパスワードで開いたままです。次回のログオン時に再試行されます。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>保管庫「%1」の隣または中に、復元が退避したフォルダーと同じ名前のフォルダーがありますが、このプログラムのどの復元もそれを記録していません:

%2

そのままにしてあり、その中身は何も保管庫に取り込んでいません。ご自身で確認し、必要なものが何もないとわかったら削除してください。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保管庫 &quot;%1&quot; のフォルダー %2 が、保管庫を開いている間に別の保管庫のフォルダーに置き換えられました。そこには &quot;%1&quot; の内容は何も書き込まれず、まだ保存されていない変更はこのプログラム内に保持されています。保管庫自身のフォルダーを %2 に戻すと、変更はそこに保存されます。それまではプログラムを終了しないでください。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保管庫 &quot;%1&quot; のフォルダー %2 が、保管庫を開いている間に保管庫の別のコピーに置き換えられました。そのコピーには何も書き込まれず、まだ保存されていない変更はこのプログラム内に保持されています。保管庫を開いたフォルダーを %2 に戻すと、変更はそこに保存されます。それまではプログラムを終了しないでください。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>別のプログラムがこのプログラムと同じ保管庫 %1 の項目を変更し、現在その保管庫に書き込んでいます。ここで作成したバージョンは、このプログラムが再び保管庫に書き込むまでこのプログラム内にのみ保持されます。それまでプログラムを終了しないでください:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>金庫 %1 の次のファイルの保存データは、記録の内容と一致しません。このプログラムの外で変更されたか、切り詰められました。各ファイルは保存データのある所まで読み取られ、記録はそのまま保持されます。これらのファイルをバックアップから復元してください:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>保管庫 %1 はここで再び変更できます。フォルダーとロック ファイルが元の場所に戻り、このプログラムが再びロックを保持しています。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>保管庫 %1 はここで再び変更できます。現在このプログラムがそのロックを保持しています。</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>このプログラムが再び保管庫に書き込むまで、ここで行った変更はプログラムの実行中にのみ保持されます。</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>このプログラムが停止していたかロックを失っていた間に、プログラムの別のコピーが保管庫 %1 を引き継ぎ、現在変更しています。ここで行ったまだ保存されていない変更は、このプログラムの実行中はここに保持され、再び保管庫に書き込むようになった時点（別のコピーが閉じたとき）で保存されます。それまでは、保管庫はここで読み取り専用で開かれています。</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>保管庫 %1 は、互いのロックが届かない 2 か所から使われています。プログラムの別のコピー（%2 上、%3 から）もこれを保持しています。ここでは読み取り専用で開かれており、向こうでも同様です。これは数秒ごとに再確認され、一方だけが保持するようになった時点で、その側が再び書き込みます。そうするには、2 か所のどちらかで閉じてください（そこでログオフしてください）。</translation>
    </message>
</context>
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
    <message>
        <source>Copying  file...</source>
        <translation>ファイルをコピー中...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>項目を移動中...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>項目をコピー中...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>項目を移動中...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動中...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; へ移動できません!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>ファイル参照を削除</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化中...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号中...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動中...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>保護されたファイル</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>フラッシュドライブ</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>半角英数字を使用してください</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 仮想キーボード</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>現在の項目名が無効です。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>アーカイブ内のクラス名が無効です。</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに金庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理中...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; へ移動できませんでした!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos; を &apos;%2&apos; へコピーできませんでした!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良い</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>非常に強い</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>フォルダー %1 は破損しています: インデックスを読み取れません。金庫を修復するまで (金庫のプロパティ、「金庫を修復」)、このフォルダーには何も入れられません。</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>金庫 %1 は削除されましたが、破損したフォルダーを読み取れませんでした: %2。それらに保存されていたファイルは %3 に残されています。</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>このフォルダーは破損しています。インデックスを読み取れません。ファイルを取り戻すには金庫を修復してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>%2 の「%1」は別のプログラムとここの両方で変更されました。別のプログラムの版は「%1」として、ここで作成した版は「%3」として保持されます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>ここで削除した %2 の「%1」は別のプログラムによって変更されていました。そのプログラムの版が保持されます。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>%2 のフォルダー「%1」は別のプログラムによって「%3」に名前が変更されました。その名前が保持され、ここで付けた名前「%1」は保持されません。中身は何も失われません。</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>別のプログラムも %2 に「%1」という名前の項目を保存しました。その項目が名前を保持し、ここで作成した項目は「%3」として保持されます。</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>システムが示した理由: %1。</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 はこのプログラムのロック ファイルではありません (%2)。そのため、ここではこの保管庫に何も書き込みません。</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>リンクか、通常のファイルではありません</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>別の名前も持っています</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>別のユーザーのものです</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>このファイルは、%2 から %1 上のプログラムを保持者として示しています。</translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>ボールトを共有できるのは、ボールト フォルダーのグループのアカウントだけです。プログラムのどのコピーもボールトを開いていないときに、ファイルの所有アカウントがそれを削除でき、次の読み込みでグループ用に作り直されます。</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 はここでは使用できません (%2)。そのため、このボールトの内容はここには何も書き込まれません。</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>これは数秒ごとに再確認されます。移動または削除されると、プログラムはそこに自身のロックファイルを作成し、再び保管庫に書き込みます。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイスのウィザードへようこそ。

このウィザードでは、単独で使える新しいフラッシュドライブを設定する手順を案内します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>USB フラッシュドライブを持ち運べるようにするため、Keepwell がデータをダウンロードしてコピーしています。数分かかる場合があります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップ ファイルをダウンロード中</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュドライブにデータをコピー中</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスの設定が完了しました!

ウィザードを閉じてデバイスを取り外せます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>このフラッシュドライブは設定済みです。別のドライブを選んでください。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>次のファイルをフラッシュドライブに書き込めませんでした:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>金庫の一覧を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウトなし</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 ビット</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 ビット</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 ビット</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 ビット</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップのオプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップの場所</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>アプリケーション データ</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイ ドキュメント</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップを自動的に整理する</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップの数:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウントのオプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>お気に入りフォルダー</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ドライブ文字</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、金庫ごとにパスワードを変更できます。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>金庫ごとのパスワードを有効にする</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>オンにすると、ログインするたびにアプリケーションが起動します</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>このボタンは、ログイン画面に表示される記憶済みパスワードを消去します</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>記憶したパスワードを消去</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>このシステムでは金庫はドライブ文字でマウントされません。この設定ではこのウィンドウ内でのみ開きます。次回のログオンから適用されます。</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>新しいマウント先は次回のログオンから適用されます。</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>金庫データのバックアップ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>金庫を追加</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元ウィザードへようこそ。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;このウィザードでは、以前のバックアップからデータを復元する手順を案内します。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップ ファイルから復元する場所を選択し、[次へ] をクリックしてください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元するバックアップを選択し、[次へ] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過日数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号鍵がありません。&lt;/p&gt;&lt;p&gt;バックアップには鍵のコピーがありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時のパスワードを入力し、[次へ] をクリックしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワード:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力したパスワードが正しくありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前に戻って、もう一度お試しください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した金庫のデータがすべてバックアップのデータに置き換わります。&lt;/p&gt;&lt;p&gt;変更が必要な場合は [戻る] をクリックしてください。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;バックアップのデータを復元しています。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ほかに利用できるバックアップ ファイルはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データを復元しました!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;ウィザードを閉じて、復元したデータを使用できます。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する金庫を選択</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にないほかの金庫</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>このバックアップに保存された金庫名「%1」はフォルダー名として使えません。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>金庫を保存するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>バックアップを完全にはコピーできませんでした。何も復元されていません。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>バックアップを完全にはコピーできませんでした。金庫 %1 は元のままです。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>金庫 %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>このバックアップから金庫 %1 を復元できませんでした。元のままです。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。このプログラムを続行できません。</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>このバックアップから金庫を復元できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>このバックアップは破損しているため、復元できません。</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>このバックアップは復元できません。</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>金庫 %1 は元のまま残されています。</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>金庫フォルダー %1 を置き換えられませんでした: %2。</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>バックアップの復元中に、%1 がこのプログラムの作成していないものに置き換えられました。復元は中止され、ほかには何も変更していません。</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>金庫 %1 は復元されましたが、その間に %2 がこのプログラムの作成していないものに置き換えられました。そのままにしてあります。</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>復元は開始されませんでした。プログラムが設定フォルダー %1 にそれを記録できませんでした（%2）。何も復元されていません。</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>金庫 %1 は再び開かれませんでした。そのフォルダーは読み込み元のフォルダーではなくなっています。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>復元するファイルを下から選択してください:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>復元 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (リビジョン %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>リビジョンはもう存在しません。</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>リビジョンがファイル ヘッダーより短くなっています。</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>リビジョンが一覧表示されたときより短くなっています。</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>一覧表示された後にリビジョンが変更されました。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>以前のバージョン %1 を復元できませんでした。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>以前のバージョン %1 を復元できませんでした: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>リビジョンはファイルではなくリンクです。</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>リビジョンは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>以前のバージョン %1 は書き戻されましたが、まだ安全にディスクに保存されていません: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>フォルダーを同期できなかったため、クラッシュで元に戻る可能性があります。</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>金庫を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>Keepwell - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新を確認する頻度を選んでください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます。
お使いのバージョンは %1 %2 です。現在、利用できる更新はありません。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>更新サーバーに接続できませんでした。インターネット接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>この VYN Keepwell はアップデートキーなしでビルドされているため、アップデートの確認もインストールもできません。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>今すぐファイルを同期します。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>バージョン情報は最新です。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>同期する必要があるファイルが %n 個あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>バージョン管理で %n 個のファイルの情報を更新する必要があります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>移動先フォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>読み取り用にファイルを開けません: %1
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>書き込み用にファイルを開けません: %1
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>ファイル %1 に書き込めません
エラー: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 は存在しません</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>ファイル [%1] はロックされています。
そのファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>ファイル %1 は開いた後に金庫内で変更されました。そのため、あなたの編集はその版を置き換えず、%2 としてその横に保管されています。</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>ファイル %1 は開いた後に金庫内で変更されましたが、あなたの編集をその横に保管できませんでした（%2）。編集内容はこのコピーに残ります。</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>ファイル %1 は開いている金庫の中にもうありません。変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>金庫 %1 を保存できませんでした (エラー %2)。</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>前回の実行で開いていたファイルに残された変更は、それぞれの金庫に書き戻されました:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>%1 の最後の変更を金庫に保存できませんでした。コピーはあなただけが読める %2 に保管され、次回のログオン時に書き戻されます。そこから開くこともできます。</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>ファイル %1 は開いた後に別の場所で変更されました（置き換えまたは削除。同じ金庫を使う別のプログラムによる可能性があります）。そのため、あなたの変更は保存されませんでした。編集内容はこのコピーに残り、ロック時に %2 に保管されます。</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>%1 の変更を金庫に保存できませんでした（%2）。コピーは保管され、次に変更されたとき、または次回のログオン時に書き戻されます。</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1（金庫が開かれていません）</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1（フォルダーのインデックスを読み取れません）</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1（金庫を保存できませんでした。エラー %2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>以前の実行が %1 に開いたファイルを残しましたが、金庫にまだ入っていない変更があるかを確認できませんでした。その横に保管用のフォルダーを作成できなかったためです。どれも消去されていません。あなただけが読める状態でそこに残っています。まだ必要なものはそこから開いてください。</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>%1 のフォルダーは保管庫内で使用中のため、変更は待機しています。フォルダーが空き次第、書き戻されます。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>前回の実行で開いていたファイルに残された変更を、まだそれぞれの金庫に書き戻せませんでした:
%1
これらはあなただけが読める次の場所に保管されています:
%2
そこから開くか、ドライブの空きを作る（または金庫を開く）してから再度ログオンしてください。次回のログオン時に書き戻されます。</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>以前の実行が %1 に開いたファイルを残しましたが、金庫にまだ入っていない変更があるかを確認できませんでした。その横に保管用のフォルダーを作成できなかったためです。どれも消去されていません。それぞれ、あなただけが読める状態で今の場所に残っています:
%2
まだ必要なものはそこから開いてください。</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>これらのファイルは、前回の実行で開かれた後に別の場所で変更または削除されたため、その実行が残した変更は書き戻されませんでした:
%1
変更は次の場所に保管されています:
%2
保管するフォルダーを選ぶか、次回のログオンまでそのままにしてください。</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>%1 の保管庫はプログラムの別のコピーによって変更されているため、変更はまだ保存されていません。編集内容はこのコピーに保持され、そのコピーが保管庫を閉じるとすぐに書き戻されます。</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>以前の実行がこれらのファイルを開いた後、保管庫内でファイルが変更されたため、その実行が残した変更でファイルは置き換えられませんでした。それぞれ、ここに示す名前でファイルの隣に保存されています:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>フォルダー情報を更新中</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードのヒントは、パスワードを思い出す助けになります。自分には思い出せる程度に明確で、他人には推測できない程度にあいまいにしてください。&lt;/p&gt;&lt;p&gt;例: パスワードが &lt;i&gt;Rex2011!dog&lt;/i&gt; なら、ヒントは &lt;i&gt;子犬&lt;/i&gt; などです。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7 文字以上にする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化中...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>残り時間の目安:    0.00 分</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>残り時間の目安:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>セットアップ</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell エンド ユーザー使用許諾契約&lt;/h3&gt;
&lt;p&gt;本契約は、お客様と VYN Keepwell (本ソフトウェア) の製造元である VYN Security BV との間で締結されます。本ソフトウェアをインストールまたは使用することにより、お客様は本契約に同意したものとみなされます。同意しない場合は、本ソフトウェアをインストールまたは使用しないでください。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用許諾。&lt;/b&gt; お客様は、ご自身が所有または管理するコンピューターおよび USB フラッシュドライブに、ご自身のファイルのために本ソフトウェアをインストールして使用できます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. パスワード。&lt;/b&gt; 本ソフトウェアは、パスワードから作られた鍵でファイルを暗号化して保管します。パスワードはどこにも保存されず、復元もできません。パスワードを失うと、金庫内のファイルはお客様にも製造元にも開けなくなります。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 制限事項。&lt;/b&gt; 本ソフトウェアを販売、賃貸、貸与すること、およびその表示を削除することはできません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. バックアップ。&lt;/b&gt; 大切なファイルはバックアップしてください。記憶媒体は故障し、フラッシュドライブは紛失するものです。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 無保証。&lt;/b&gt; 本ソフトウェアは現状のまま提供され、いかなる保証もありません。法律で認められる範囲で、製造元は本ソフトウェアの使用により生じたデータの損失その他の損害について責任を負いません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 更新。&lt;/b&gt; 本ソフトウェアは新しいバージョンがあるかどうかを問い合わせることがあります。その際、ファイルやパスワードは送信しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条件に同意します</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>このコンピューターにインストール</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>ホスト名:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>このフラッシュドライブにインストール</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (任意)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7 文字以上にする</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使う</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使う</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使う (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>VYN Keepwell を USB フラッシュドライブにコピー中</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>前の手順</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>次の手順</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>このコンピューターには既に金庫があります。その金庫を使用しますか?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュドライブには既に金庫があります。その金庫を使用しますか?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>金庫のロックを解除するパスワードを入力してください:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>この金庫のインデックス ファイルが見つかりません。修復を実行してください!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>%1 の金庫は使用できません: バージョン ファイルを読み取れません。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>%1 の金庫は使用できません: 名前が無効です。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot; に金庫の構造を書き込めません。このフォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>金庫の一覧を保存できませんでした。フォルダーを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>パスワードは 6 文字以上にしてください。正しく入力されているか確認してください。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>パスワードが一致しません。両方とも正しく入力されているか確認してください。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>次のファイルをフラッシュドライブに書き込めませんでした:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell をフラッシュドライブにコピーできませんでした。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>ダウンロードしたパッケージにはフラッシュドライブ用のプログラムが含まれていません。</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>USB フラッシュ ドライブが接続されていません。インストールするには接続してください。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>この VYN Keepwell は更新キーなしでビルドされています。プログラム自体はフラッシュ ドライブにコピーできず、金庫と設定のみがコピーされます。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>%1 の金庫は使用できません: ファイル %2 が破損しています。金庫はそのまま残されます。セットアップの完了後、[金庫データを復元] でバックアップから復元してください。</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>金庫と設定はフラッシュドライブにあります。プログラムなしでセットアップを完了するには［次へ］を、コピーをやり直すには［戻る］を押してください。</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>同期状態ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同期に失敗しました: 同期先が存在しません</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 をスキップしました: フォルダーは空ですが、前回の同期時にはファイルがありました</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 をスキップしました: 金庫のフォルダーがありません</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 はそのままにしました: フォルダーの外、存在しない場所、または上位フォルダーを指すリンクです</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>フォルダー %1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>同期に失敗しました: 金庫 %1 が読み込まれていません</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同期に失敗しました: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>同期先の一覧を読み込めませんでした</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>同期先が設定されていません。</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 をスキップしました: 金庫のフォルダーを読み取れません</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 をスキップしました: その名前はディスク上で使用できません</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>%1 をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>以前の同期が %2 に残した未完成のコピー %1 個を削除しました</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 をスキップしました: コピー中に変更されました。次回の同期でコピーされます</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 をスキップしました: フォルダーではなくリンクのため、金庫の内容は何も書き込まれていません。金庫のプロパティでこの同期先を削除し、フォルダーそのものを選択してください。</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>ユーザー番号 %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 をスキップしました: このフォルダーはあなたではなく %2 のものであるため、金庫の内容は何も書き込まれていません。金庫のプロパティでこの同期先を削除し、ご自身のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 はそのままにしました: この名前は金庫に保存できません (\ : * ? &quot; &lt; &gt; | のいずれかを含みます)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>金庫のフォルダー %1 そのもの、その中、またはそれを含むフォルダーです</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>プログラムの設定フォルダーです</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 をスキップしました: %2 ため、金庫の内容は何も書き込まれていません。金庫のプロパティでこの同期先を削除し、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 をスキップしました: このフォルダーはこのコンピューターでの同期が確認されていないため、金庫の内容は何も書き込まれていません。次回の同期で確認を求められたら確認してください。</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 をスキップしました: このコンピューターでこの同期先に選択されたフォルダーはこれではなく %2 のため、金庫の内容は何も書き込まれていません。金庫のフォルダーに書き込める誰かが同期先の一覧を変更した可能性があります。金庫のプロパティでこの同期先を削除し、目的のフォルダーをもう一度追加してください。</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>同期状態を書き込みませんでした: 金庫を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>同期状態ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 をコピーし直しました: ディスク上では削除されましたが、前回の同期以降に保管庫で変更されています</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 をコピーし直しました: ディスク上ではフォルダーが削除されましたが、前回の同期以降に保管庫で追加または変更されています</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 をコピーし直しました: 保管庫では削除されましたが、前回の同期以降にディスク上で変更されています</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 をコピーし直しました: 保管庫ではフォルダーが削除されましたが、前回の同期以降にディスク上で追加または変更されています</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 は両方で変更されました: 保管庫の版を保持し、ディスクの版は %2 として残しました</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 は両方で変更されました: ディスクの版を保持し、保管庫の版は %2 として残しました</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>そのままにしました %1: ファイルでもフォルダーでもありません。保管庫が保持できるのはこの 2 つだけです</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>そのパスがルートフォルダー (/) から始まっていません</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>金庫がフォルダーとして表示されるフォルダー %1 そのもの、その中、またはそれを含むフォルダーです</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>これはあなた自身のフォルダーです。</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>所有者を記録しないドライブ上にあります: そのドライブを持つ人は誰でも読むことができます。</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>このコンピューターの他のアカウントはこれを読むことができません。</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>番号 %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>あなたのほかに、グループ %1 のメンバーがこれを読むことができます。</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>あなたのほかに、グループ %1 のメンバーがこれを読むことができます: %2。</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 をスキップしました: このコンピューターのすべてのアカウントがこのフォルダーを読むことができ、このコンピューターでの同期も確認されていないため、金庫の内容は何も書き込まれていません。金庫のファイルを暗号化せずにそこに置きたい場合は、金庫のプロパティでこの同期先を削除し、フォルダーをもう一度追加してください。</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>同期されていません %1: これらの名前は大文字と小文字だけが異なり、保管庫では区別できません。1 つを残して名前を変更してください。</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>%1 の名前を %2 に変更できませんでした: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>%1 を置き換えたものの隣に残すための名前変更ができませんでした: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 は %2 でファイルに置き換えられました: 削除について回答するまで、フォルダーは %3 として保持されます</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 は %2 でフォルダーに置き換えられました: 削除について回答するまで、ファイルは %3 として保持されます</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 の名前を元に戻しました: 以前の同期が名前の変更中に中断されました</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 はそのままにしました: このフォルダー内の項目の名前を変更中に同期が中断され、その項目が隠し名 %2 のまま残っています。元の名前に戻してから、もう一度同期してください。</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 と %2 は同期されませんでした: 両側で異なる名前に変更されています: どちらかの名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>金庫を同期中 (%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>同期された項目はありません</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>同期はエラーありで終了しました。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期が正常に完了しました。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下のファイルは完全に削除されます。続行しますか?
続行すると、このファイルは復元できません。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択を記憶して今後は確認しない</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 は削除されませんでした: パスがリンクを経由しているか、同期フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>両方で変更されたファイル、または一方で変更され他方で削除されたファイルは、両方の版を残しました: 一覧に各ファイルとその横に残したコピーが示されています。</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>同期は競合ありで終了しました。</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>「削除しない」の回答を記録できませんでした: 次回の同期で再度確認します</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>未完了です。次回の同期で再試行されます:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>ほか %1 件 (ウィンドウに一覧表示)</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - 金庫 %1 の同期状態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>更新中...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>完了!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>金庫からディスクへコピーする項目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>ディスクから金庫へコピーする項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>ディスクから削除する項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>金庫から削除する項目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>金庫は同期済みです</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 は 2 つのプログラムによって書き込まれました。新しい版が名前を保持し、古い版は %2 として横に保管されます。</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>以前のクラッシュの後、保管庫の別の項目と同じ保存データを指していた項目: %1。両方とも保持され、それぞれ独自のコピーを持つようになりました。</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>以前のクラッシュの後、保管庫の別の項目と同じ保存データを指している項目: %1。両方とも保持されます。一方からの変更はもう一方にも現れます。独自のデータを持たせるには、そのファイルをコピーしてください。</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>仮想キーパッド</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>文字を表示</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティ レベル</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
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
        <translation>リセット</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>使用領域の合計:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>フル パス:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>金庫のバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>使用領域の合計:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>物理パス:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>金庫のパスワードを設定</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>金庫を修復</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカル フォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>金庫のフォルダー</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>バージョン管理</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>バージョン管理を有効にする</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持数</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>個のバージョン</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>バージョン数を設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>同期先を追加できませんでした。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>同期先を削除できませんでした。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>鍵を暗号化する新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>金庫のパスワードを設定できませんでした。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>金庫を最新バージョンにアップグレードしますか?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>金庫をアップグレードできませんでした。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>インデックス ファイルの修復を開始します</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>キャンセルしました: 残りの保存ファイルは確認しません</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>削除したエントリ: %1、復元した項目: %2、作成したフォルダー: %3、スキップしたファイル: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>修復したインデックスを保存できませんでした。変更は保持され、後で再度保存されます。</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>修復する金庫がありません。</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>金庫のフォルダー %1 が存在しないか、空か、読み取れません: 何も修復されませんでした。</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>金庫は読み込まれておらず、インデックスは存在します: 修復する前に金庫にログオンしてください。</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>金庫の最新の変更を保存できませんでした: 何も修復されませんでした。</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>リンクです</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>名前が示す場所にありません</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>フォルダー %1 のインデックスを書き直しました</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>エントリ %1 を削除しました: 保存ファイルがありません</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>ヘッダーを読み取れません</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>保存された名前 %1 は安全なパスではありません</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>フォルダー %1 のインデックスを読み取れません</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>フォルダー パス %1 の途中にファイルがあります</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>フォルダー %1 を作成しました</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 を復元しました</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1 を %2 として復元しました: 名前が使用済みでした</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>パス %1 の別のフォルダーが存在します</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>フォルダー %1 と同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>インデックスからフォルダー %1 を作成しました</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 をスキップしました: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>修復中に金庫が閉じられました。それまでに修復した内容は保持されます。</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>修復は終了しましたが、保存されたファイル %n 個がスキップされました: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>金庫のインデックスも保存されたファイルも、この金庫のキーでは開けません: 何も修復されませんでした。</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>破損したインデックス %1 を退避できません: 何も修復されませんでした。</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>インデックス %1 を読み取れません: %2 として退避し、保存されたファイルから再構築しました</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>フォルダー %1 の古いインデックスを削除しました</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>保存されたデータが途中で切れています (%2 バイト中 %1 バイト)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>破損したバージョン ファイル %1 を書き直せません。何も修復されませんでした。</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>バージョン ファイル %1 がありませんでした: 書き直しました</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>バージョン ファイル %1 は破損しています: %2 として別に保管し、書き直しました</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>破損したキー ファイルを書き直せませんでした</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>キー ファイル %1 を読み取れません: %2 として別に保管し、金庫のキーで書き直しました</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>修復は完了しましたが、%1 以降に金庫に加えた変更の一部は破損したジャーナルとともに失われ、取り戻せませんでした。</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 は金庫と同期できません: %2。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>ほか %n 件 (それぞれ上に記載)</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>保存データが記録より長くなっています（%2 バイト中 %1 バイト）</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>エンド ユーザー使用許諾契約</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell エンド ユーザー使用許諾契約&lt;/h3&gt;
&lt;p&gt;本契約はお客様と VYN Security BV (製造元) との間で締結され、VYN Keepwell ソフトウェア、その更新およびドキュメント (本ソフトウェア) を対象とします。下のチェック ボックスをオンにして先へ進むことで、お客様は本契約に同意したものとします。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用許諾。&lt;/b&gt; 製造元はお客様に、お客様が所有または管理するコンピューターおよびフラッシュドライブに本ソフトウェアをインストールして使用するための、個人的、非独占的かつ譲渡不能なライセンスを付与します。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. お客様のデータ。&lt;/b&gt; 本ソフトウェアは、パスワードから導出した鍵でファイルを暗号化します。製造元がパスワードや鍵を受け取ることはなく、パスワードを失った場合にファイルを復元することはできません。パスワードとバックアップは安全に保管してください。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 制限事項。&lt;/b&gt; 本ソフトウェアを賃貸、リース、サブライセンスすること、およびその表示を削除することはできません。本ソフトウェアの一部は独自のライセンスに基づくオープン ソース コンポーネントであり、本ソフトウェアとともに記載されています。本契約はそれらのライセンスに基づくお客様の権利を制限しません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 更新。&lt;/b&gt; 本ソフトウェアは、下記のとおり更新を確認することがあり、お客様が同意した場合にのみ更新をインストールします。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 無保証。&lt;/b&gt; 本ソフトウェアは、法律で認められる範囲で、いかなる保証もなく現状のまま提供されます。製造元は、法律で認められる範囲で、本ソフトウェアの使用により生じたデータの損失その他の損害について責任を負いません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 終了。&lt;/b&gt; お客様が本契約に違反した場合、本ライセンスは終了し、お客様は本ソフトウェアを削除するものとします。&lt;/p&gt;
&lt;p&gt;お問い合わせ: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. プライバシー: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;標準エンド ユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;VYN Security 製品群の標準契約です。製品に独自の契約が付属しない場合に適用されます。&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;定期的な更新の確認:&lt;/h4&gt;
&lt;p&gt;このアプリケーションは、ソフトウェアの更新を見つけて取得するため、定期的にインターネット上のサーバーと通信します。&lt;/p&gt;
&lt;p&gt;この動作は、更新の確認ダイアログでオフにできます。&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;この製品には、OpenSSL Toolkit で使用するために OpenSSL Project が開発したソフトウェアが含まれています (https://www.openssl.org/)。OpenSSL 3 は Apache License, Version 2.0 (英語原文) に基づいてライセンスされています:&lt;/p&gt;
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
        <translation>使用許諾条件に同意します</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>エンド ユーザー使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>次の使用許諾契約をよくお読みください</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;フラッシュドライブのエンド ユーザー使用許諾契約&lt;/h3&gt;
&lt;p&gt;本契約はお客様とフラッシュドライブの製造元 (ドライブ製造元) との間で締結され、ドライブ製造元が提供するソフトウェアとデバイスを対象とします。下のチェック ボックスをオンにすることで、お客様は本契約に同意したものとします。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用。&lt;/b&gt; お客様は、ドライブ製造元のフラッシュドライブで提供されるソフトウェアを、そのドライブとともに、お客様が所有または管理するコンピューターで使用できます。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 無保証。&lt;/b&gt; 本ソフトウェアは、法律で認められる範囲で現状のまま提供されます。デバイス自体に対するドライブ製造元の保証には影響しません。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. プライバシー。&lt;/b&gt; ドライブ製造元による個人データの取り扱いについては、そのプライバシーに関する声明に記載されています。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>使用許諾契約と&lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;プライバシーに関する声明&lt;/a&gt;を読み、同意します</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;フラッシュドライブ向け VYN Keepwell&lt;/h3&gt;
&lt;p&gt;VYN Security BV は、ドライブ製造元のフラッシュドライブの利用者に、上記のドライブ製造元の契約に従って、そのドライブで提供される VYN Keepwell を使用するライセンスを付与します。パスワードと鍵がお客様のコンピューターやドライブの外に出ることはありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データの保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ アンド ドロップ</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをコピーしてメイン画面に貼り付け</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[ファイルの追加] ボタンでファイルを選んで追加</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>バックアップでデータを失わないように守る</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
