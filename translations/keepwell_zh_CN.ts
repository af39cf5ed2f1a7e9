<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;版权所有 &amp;copy; 2019 VYN Security BV。保留所有权利。&lt;/p&gt;</translation>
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
        <translation>添加保险库</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>无法先保存保险库；备份包含磁盘上已有的内容。</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>无法将保险库密钥封存到备份中。</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>无法读取备份的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>备份中包含链接 %1，恢复从不跟随链接。</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>备份中包含 %1，它既不是文件也不是文件夹。</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>无法读取备份文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>无法读取 %1 的可用空间：%2。</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>恢复此备份需要 %1，但保险库所在驱动器仅有 %2 可用。</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>%1 的存储数据缺失。</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>%1 的存储数据不是文件。</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>%1 的存储数据太短，容纳不下其文件头。</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>%1 的存储数据比其记录短。</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>%1 的存储数据文件头已损坏。</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>无法读取 %1 的文件夹索引。</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>其存储数据是一个链接</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>其存储数据是一个文件夹</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>其存储数据既不是文件也不是文件夹</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>无法复制 %1：%2。</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>保险库的 %1</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>保险库中没有任何文件夹对应的文件夹索引</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>保险库中没有任何文件对应的存储数据</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>%1 的文件夹索引</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>%1 的早期版本</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>保险库的更改未能在备份结束时暂停。请在保险库不那么繁忙时重试。</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>无法将保险库的最新更改写入其日志，因此备份无法包含这些更改。请在保险库所在的驱动器上腾出空间，然后重试。</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>当前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次备份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>%1 的备份不完整。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>%1 的备份失败：%2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>保险库已不存在。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>输入当前密码：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>输入新密码：</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>再次输入新密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>好的提示能让您想起密码，而不会把密码告诉别人。请写下只有您自己能与密码联系起来的内容。

例如，密码为“Rover#2009”时，提示可以是“我的第一只狗和我们养它的那一年”。</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确定要删除该文件吗？</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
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
        <translation>%1 是链接或有第二个名称，因此可能指向另一个文件。</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 不是普通文件（那里是 FIFO、设备或文件夹）。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 属于另一个帐户。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>无法创建文件夹 %1（%2）。请确认您可以写入您的主文件夹，然后锁定并重新登录。</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 是一个链接，而不是您自己的文件夹。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 属于另一个帐户。</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 不是您自己的文件夹。</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>请将其移开或删除，然后锁定并重新登录：保险库随后会显示在那里。</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>凭据只通过 https 发送</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>与远程服务器的连接超时</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已启用日志。日志文件将创建在此处:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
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
        <translation>无法保存保险库“%1”。</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>未指定用于打开文档 [%1] 的默认应用程序</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>无法加载此保险库，它可能位于另一台计算机上，或者原始保险库文件已被手动删除。错误：%1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已存在同名文件。是否替换？</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>无法复制或移动以下项目：%1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>无法复制或剪切 %1：其路径包含字符“|”。</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 中已有名为“%2”的文件。是否替换现有文件？</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。可能是 U 盘文件系统的限制所致，或者驱动器已满。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>文件夹中已有文件“%1”。是否替换现有文件？</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>请选择要将文件提取到的文件夹：</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 无法提取部分所选项目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 无法在指定路径中创建目录。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已提取到：[%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>无法将文件夹 %1 复制或移动到其自身中。</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>请输入新文件夹的名称：                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>请输入新名称：                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您选择删除名为 [%1] 的保险库。此保险库中的所有文件也将被删除。是否继续？</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗？</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>不能在此处创建文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件夹名 %1 包含并非所有平台都允许的字符。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在同名文件夹。请指定其他文件夹名称后重试。</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>无法创建目录“%1”</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>确实要删除所选文件夹吗？</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所选项目不是文件夹。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确实要重命名吗？</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在同名项目。请重试。</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 注册</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数（10 次）。请等待 1 分钟后再尝试登录。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>读取保险库列表文件失败（err=%1）</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>U 盘上的保险库不见了，是否新建一个？</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保险库，它可能位于另一台计算机上，或者原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>加载保险库</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>保险库所在位置可以访问，但无法加载保险库。是否尝试修复该保险库？</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 选项</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>选项已生效，但无法保存到设置文件中；程序结束后将丢失。</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>无法更改密码。</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>密码已更改，但以下保险库的密钥文件无法更新：%1。再次添加这些保险库时，它们仍使用旧密码打开。</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密码已更改。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议您经常更改密码，以确保最高级别的安全。是否立即更改？</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>请等待搜索索引建立完成...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>无法保存保险库列表。</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>，保险库保护：%1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>磁盘可用 %1，共 %2（已使用 %3%）</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 文件夹属性</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保险库属性</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>请选择新保险库的位置：</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>所选文件夹中已有保险库。请使用“添加现有保险库”将其打开。</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名保险库。请指定其他保险库名称后重试。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>无法在“%1”中写入保险库结构。请确认您可以写入此文件夹，然后重试。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>请选择现有保险库所在的文件夹：</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>所选文件夹中没有保险库。</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 已存在同名保险库。请指定其他保险库名称后重试。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已存在同名保险库。
请输入新名称</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>无法添加此保险库。错误：%1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保险库：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>确实要移除所选保险库吗？</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所选项目不是保险库。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>您的保险库无法以文件夹形式显示在“我的保险库”中；它们仍可在此窗口中打开。

原因：%1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保险库已损坏！</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>检测到保险库损坏。是否立即尝试修复？</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即恢复</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍后恢复</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>删除孤立文件</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>所用的 USB 驱动器已被移除，%1 无法继续。单击“确定”退出 %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 确认删除文件</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新...请稍候</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新设置</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下载更新...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>软件包的地址不是 https 地址。</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>软件包的地址未指向有效文件。</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下载失败：%1。</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>软件包文件已丢失。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>服务器重定向到了非 https 地址：%1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>服务器重定向次数过多。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>无法验证下载的软件包。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安装失败。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>应用程序现在将应用更新并重新启动。</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>更新程序无法设置权限。</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>更新程序无法启动。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在获取要同步的文件列表...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>请选择要与此文件夹同步的文件夹：</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保险库中没有任何数据，无需备份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保险库 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>备份位置中没有任何备份文件</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>已启用日志，但无法在此处创建日志文件:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>正在进行的备份或恢复一完成，程序就会锁定。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>此 VYN Keepwell 副本在构建时没有更新密钥，因此无法校验下载的软件包。此副本无法使用更新和便携副本。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>保险库 %1 的索引已损坏且无法读取，因此无法打开该保险库。是否立即修复？损坏的索引将保留在保险库文件旁边。</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>文件 %1 未保存：其在保险库中存储的数据被截短或已损坏，无法完整读取。未为其写入任何内容。要取回完整文件，请从备份恢复保险库。</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>无法读取保险库列表：该列表已损坏。它已另存为 %1，并由一个空列表代替。您的保险库本身未被改动：请使用&quot;添加现有保险库&quot;逐个重新添加。</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>此保险库的密钥文件 %1 已损坏且无法读取，因此在此处任何密码都无法打开该保险库。请使用&quot;恢复保险库数据&quot;从备份恢复保险库，或在该保险库仍被列出且能打开的地方，在其属性中运行&quot;修复保险库&quot;：修复会重新写入密钥文件。</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>使用此密码无法打开该保险库。如果密码正确，其密钥文件 %1 可能已损坏：请从备份恢复保险库，或在其仍被列出的地方修复它。是否重试？</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>无法保存保险库“%1”，因为存放它的驱动器已满。

请在该驱动器上保险库以外的地方腾出空间（保险库位于 %2），例如删除或移走其他不再需要的文件：在保险库中删除的文件只有在保险库保存后才会释放空间。一有空间，保险库就会被保存；在此之前，您最近的更改只在程序运行期间保留。</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>保险库 %2 的文件夹 %1 已损坏：无法读取其索引，因此不显示其中的文件。是否立即尝试修复保险库？</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>保险库 %1 的版本文件已损坏，因此无法打开该保险库。是否立即修复？修复将根据保险库的索引重新写入该文件；损坏的文件保留在保险库文件旁边。</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>保险库 %1 的索引缺失，因此无法打开该保险库。是否立即修复？修复将根据保险库中存储的文件重建索引。</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>在 %2 之后对保险库 %1 所做的更改未能全部读回：其日志已损坏。损坏部分之前的更改已保留；之后的更改已丢失。请检查自那以后更改过的文件。损坏的日志保留在保险库文件旁边。</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>VYN Keepwell 从闪存盘运行时不可用。</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>不可用：此 VYN Keepwell 副本在构建时没有更新密钥，因此无法将经过校验的程序副本放到闪存盘上。</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>请连接一个 USB 闪存盘以进行准备。</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>正在等待同步停止...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>无法使用 %1 中的保险库：其文件 %2 已损坏。文件夹保持原样。请使用“恢复保险库数据”从备份中恢复保险库。</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>保险库列表 %1 已损坏：无法读取，也无法用它验证您的密码。您可以将其移到一旁，从一个空列表开始。您接下来输入的密码将成为您的登录密码，然后使用“添加现有保险库”重新添加您的保险库，该命令会验证每个保险库自己的密码。</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>从空列表开始</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>请再输入一次密码。它将成为您的登录密码：</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>无法读取文件夹 %1（权限被拒绝）。请向其所有者申请访问权限，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>两次输入的密码不一致。未做任何更改。</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 属于另一个帐户。</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>其他帐户可以更改 %1。</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 是链接，或不是普通的文件或文件夹。</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>未使用 %1 中的设置：%2

改为使用您自己的设置文件夹：
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>其名称包含并非所有平台都允许的字符（\ / : * ? &quot; &lt; &gt; |）</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>其名称超过磁盘允许的长度（255 字节）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>其文件夹索引已损坏，无法读取；请修复保险库（保险库属性，“修复保险库”）</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>以下选中的项目未保存到 %1：</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>选择文件夹...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>将更改保存到</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>保险库“%1”的恢复在完成之前被中断。保险库保持恢复之前的样子；如果仍然需要，请重新恢复。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>保险库“%1”的恢复被中断。恢复之前的保险库保存在 %2 中。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>保险库“%1”的恢复被中断，恢复的副本不完整。保险库已放回恢复之前的样子。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>保险库“%1”的恢复被中断，恢复的副本不完整。恢复之前的保险库保存在 %2 中。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>保险库“%1”的恢复在恢复的副本取代保险库之后被中断。恢复已完成：保险库包含备份中的数据。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>保险库“%1”的恢复在恢复的副本取代保险库之后被中断。恢复已完成，但无法删除保险库的旧文件夹 %2：检查保险库之后请自行删除它。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>文件夹“%1”中有一个未完成的新保险库：它在密钥保存之前就中断了创建，其中没有任何文件。要在其中重新创建新保险库吗？</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>文件夹“%1”中有一个未完成的新保险库：它在密钥保存之前就中断了创建，因此无法打开。其中没有任何文件；请对此文件夹使用“新建保险库”重新创建。</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>名称太长。名称最多可有 255 个字节；非基本拉丁字母的每个字符占两到四个字节。</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>保险库 %1 位于只读驱动器上，因此其中的任何内容都无法更改。</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>锁定在完成之前停止了将文件加密到 %1：尚未进入保险库的文件已被略过。请重新添加它们。</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>只有文件和文件夹可以加密到保险库中。以下项目已被略过：
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>锁定在完成之前停止了将文件保存到 %1：尚未保存到那里的文件已被略过。请重新保存它们。</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在删除...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>打开保留的副本</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>用保险库中的版本替换</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>另一个程序保存了文件夹 %1，但此处无法读取其索引：它已损坏或是用另一个密钥写入的。没有任何内容覆盖它。此处在该文件夹中所做的更改尚未保存；其他所有更改照常保存。

每次保存时都会再次尝试该文件夹。如果一直如此，请将该文件夹中已更改的文件保存到保险库之外（将文件保存到），然后修复保险库（保险库属性，“修复保险库”）。</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 无法与保险库同步：%2。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>保险库“%1”的还原已完成，但删除保险库旧文件夹的操作被中断。现在已完成该删除；保险库中是备份的数据。</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>保险库列表 %1 不存在，因此无法用它验证您的密码。您可以从一个空列表开始。您接下来输入的密码将成为您的登录密码，然后使用“添加现有保险库”重新添加您的保险库，该命令会验证每个保险库自己的密码。</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>已使用您输入的密码在 %1 中创建了一个空的保险库列表。您的保险库本身未被改动：请使用“添加现有保险库”逐个重新添加。</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>无法读取以下保险库，因此未打开它们：

%1

请检查每个文件夹是否存在以及您是否可以打开它，然后锁定并重新登录。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>“%1”（%2）：%3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>新的保险库列表已保存，但磁盘无法确认。</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>无法将此次更改的日期保存到设置中：程序再次启动后，更改密码的提醒将从您上一次更改起计算。</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>无法读取：%1 请稍后再次保存。</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>删除在 %2 个项目中的 %1 个之后被取消。其余项目保持原样。</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>这些名称不是有效的 UTF-8（保险库中的每个名称都必须是 UTF-8），因此已被略过；请重命名后再次添加：
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>将保险库“%1”还原到其文件夹时，在移动保险库文件的过程中被中断。还原前的保险库文件保存在 %2 中：请检查保险库，并从那里移回它缺少的内容。</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>保险库列表已保存，但磁盘无法确认。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>另一个程序更改了保险库 %1 中与本程序相同的项目。没有丢失任何内容：

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>保险库的恢复被中断，但无法读取程序对此的记录（保存为 %1）。如果您恢复的保险库不见了，请重新恢复。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>保险库“%1”到 %2 的恢复已完成，但程序在记录这一点之前被停止。保险库中是备份的数据。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>保险库“%1”到 %2 的恢复在完成之前被中断。其中的内容没有保留；如果仍然需要，请重新恢复。</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>部分更改无法放入 %1；它们仍保留在原处：
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>此保险库自上次保存以来所做的更改不在其驱动器上，如果现在退出，这些更改可能会丢失。

若要保留这些更改，请选择“返回”，在该驱动器上腾出空间，或检查它是否已连接且可以写入，然后再次选择“退出”。</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>此保险库自上次保存以来所做的更改不在其驱动器上，如果现在安装更新，这些更改可能会丢失。

若要保留这些更改，请选择“返回”：更新将不会安装。请在该驱动器上腾出空间，或检查它是否已连接且可以写入，然后再次安装更新。</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>仍然退出</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>此保险库自上次保存以来所做的更改不在其驱动器上，可能会丢失。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>无法保存保险库“%1”：无法写入 %2。

请检查驱动器是否已连接且可以写入。一旦可以写入，保险库就会被保存；在此之前，您最近的更改只在程序运行期间保留。</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>保险库“%1”的恢复在完成之前被中断。由于无法确定该文件夹仍是恢复自己创建的，%2 中留下的内容没有删除；该保险库不在您的列表中。请检查该文件夹，如果其中没有您的任何内容就将其删除，如果仍然需要，请重新恢复该保险库。</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>无法添加文件 %1：存放保险库的驱动器 %2 已满，或者添加后剩余的空间将少于保险库保存其更改所需的空间。

请在该驱动器上腾出空间（例如删除不再需要的文件），然后重新添加该文件。</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>保险库锁定时，%1 正通过 My Vaults 中的文件夹写入：请检查它是否完整。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>设置文件夹中有一条恢复记录，它没有本程序的校验值，因此可能不是本程序写的（保存为 %1）。它所指的任何内容都没有被移动或删除。如果您恢复的保险库不见了，请重新恢复。</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>已跳过保险库 %1 的归档：该保险库正在被本程序的另一个副本更改。</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>新密码与当前密码相同，因此您的密码未更改。请输入一个不同的新密码。</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>已跳过保险库 %1 的同步：该保险库正在被本程序的另一个副本更改。</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>保险库 %1 与此计算机上的文件夹 %2 同步，这是在此版本开始保存您所选文件夹之前建立的同步对象。其文件会以未加密的形式复制到那里。%3

是否要将保险库与 %2 同步？</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>该软件包超过了更新所允许的 %1 MiB，因此未下载。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>文件夹“%1”位于保险库 %2 的文件夹中，因此无法在那里创建保险库。请选择它之外的文件夹。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>本程序的另一个副本正在更改保险库 %1：在该副本关闭它之前，这里以只读方式打开。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>现在可以在这里再次更改保险库 %1：本程序的另一个副本已将其关闭。</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>保险库 %1 所在的驱动器不支持锁，因此本程序无法阻止其他程序同时更改该保险库。如果有程序这样做，它的更改可能会作为冲突副本保存在旁边。</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>保险库 %1 以只读方式打开：%2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1（%2，无法读取其文件头）</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 个</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>保险库 %1 中有未被任何索引记录的存储数据，共 %2：这是无法写入的保存或在保存前结束的程序留在驱动器上的内容。

%3

要按存储时的名称将其取回保险库，还是将其删除以腾出驱动器上的空间？选择“稍后”则保持原样，并会在下次登录时再次询问。</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>取回</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>已删除 %2 个存储文件中的 %1 个；其余的已再次被保险库记录或此后有所更改，已予保留。</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>本程序的另一个副本正在更改保险库 %1。在该副本关闭它之前，这里以只读方式打开。</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>本程序的另一个副本（在 %1 上，自 %2 起）正在更改保险库 %3。在该副本关闭它之前，这里以只读方式打开。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>保险库“%1”已打开，保留着未能保存的更改，但无法读取其文件夹 %2：%3

请检查该文件夹是否存在以及您是否有权打开它：一旦可以写入，这些更改就会被保存。在此之前，请不要退出程序。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>无法打开保险库“%1”：它的一个锁文件不是本程序的。%2

请从保险库的文件夹 %3 中将其删除，然后锁定并重新登录。</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 无法启动：它的锁文件不是它自己的。%2

请将其删除，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>窗口锁定期间，保险库列表 %1 被另一个文件替换，且该文件无法移到一旁，因此未重新写入列表。您的保险库仍像之前一样打开；请腾出空间或检查该文件夹，然后锁定并重新登录。</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>窗口锁定期间，保险库列表 %1 丢失了。</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>窗口锁定期间，保险库列表 %1 被另一个文件替换；该文件已移到一旁，保存为 %2。</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>无法根据本程序保存的列表重新写入它。您的保险库仍像之前一样打开；在列表保存之前请不要退出程序（锁定并重新登录）。</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>已根据本程序保存的列表重新写入，包含锁定前您拥有的所有保险库。</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>在本程序更改保险库 %1 时，其锁文件或其文件夹被删除或替换。在本程序再次持有其锁之前，这里不会再向它写入任何内容；之前保存的内容均会保留。如果程序的另一个副本现在打开了该保险库，请在其中一个副本中关闭它。</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>设置文件夹中有一条本程序已处理过的恢复记录，说明有人把它放回去了（保存为 %1）。其中提到的内容均未被移动或删除。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>保险库“%1”旁边或其中有一个文件夹，其名称与恢复时复制到的文件夹相同，但本程序的任何恢复都没有记录它：

%2

它保持原样。请自行检查，确认其中没有您需要的内容后再将其删除。</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保险库“%1”打开时，其驱动器被移除。不会再向该保险库写入任何内容，尚未保存的更改保留在本程序中：重新插入驱动器后，这些更改将保存到其中。在此之前，请不要退出程序。</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>密码已更改。由于程序的另一个副本正在写入以下保险库，它们的密钥文件暂时保持不变：%1。一旦本程序再次写入保险库，每个密钥文件都会改用新密码。</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>无法用新密码写入程序关于以往恢复的记录。在再次完成一次恢复之前，中途中断的恢复在下次启动时不会被完成：其记录会被放到一旁并告知您，记录中提到的任何内容都不会被移动或删除。</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>本程序再次写入保险库 %1，但无法将其密钥文件 %2 改为您当前的密码：它仍然用您以前的密码打开。下次登录时将再次尝试。</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>保险库“%1”旁边或其中有一个文件夹，其名称与恢复时移开的文件夹相同，但本程序的任何恢复都没有记录它：

%2

它保持原样，其中的任何内容都没有放入保险库。请自行检查，确认其中没有您需要的内容后再删除它。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保险库“%1”打开时，其文件夹 %2 被另一个保险库的文件夹替换。不会向那里写入“%1”的任何内容，其尚未保存的更改保留在本程序中：将该保险库自己的文件夹放回 %2 后，这些更改将保存到其中。在此之前，请不要退出程序。</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>保险库“%1”打开时，其文件夹 %2 被该保险库的另一个副本替换。不会向该副本写入任何内容，尚未保存的更改保留在本程序中：将打开该保险库时所用的文件夹放回 %2 后，这些更改将保存到其中。在此之前，请不要退出程序。</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>另一个程序更改了保险库 %1 中与本程序相同的项目，并且现在正在写入该保险库。此处所做的版本仅保存在本程序中，直到它再次写入保险库，因此在此之前请不要退出程序：

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>保险库 %1 中以下文件的存储数据与其记录不符：它们在本程序之外被更改或截短。每个文件按其存储数据所及之处读取，其记录保持不变。请从备份中恢复这些文件：

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>现在可以在此处再次更改保险库 %1：它的文件夹和锁文件已恢复原位，本程序再次持有该锁。</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>现在可以在此处再次更改保险库 %1：本程序现在持有它的锁。</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>在本程序再次写入保险库之前，此处所做的更改仅在程序运行期间保留。</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>在本程序被暂停或失去其锁期间，程序的另一个副本接管了保险库 %1，现在正在更改它。此处所做但尚未保存的更改在本程序运行期间保留在本程序中，并在它再次写入保险库时（另一个副本关闭它时）保存。在此之前，保险库在这里以只读方式打开。</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>保险库 %1 正从两个锁互不可及的位置使用：程序的另一个副本（在 %2 上，自 %3 起）也持有它。它在这里以只读方式打开，在那里也是如此。每隔几秒会再次检查：一旦只有其中一方持有它，该方就会再次写入。为此，请在两个位置之一关闭它（在那里注销）。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>添加同步对象</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>备份保险库数据</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>备份保险库</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>断开保险库</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>输入您的密码</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>在线支持...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新建闪存盘</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>恢复保险库数据</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>将文件保存到</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>显示以前的版本</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步状态</translation>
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
        <translation>查看</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>正在复制项目...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>正在移动项目...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>无法将“%1”移动到“%2”！</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>删除文件引用</translation>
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
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保护文件</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>请使用英文字符</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虚拟键盘</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>当前项目名称无效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>归档中的类名无效。</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此处添加保险库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此处添加文件或创建文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已存在同名项目。是否替换？</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>无法将“%1”移动到“%2”！</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>无法将“%1”复制到“%2”！</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>文件夹 %1 已损坏：无法读取其索引。在修复保险库之前（保险库属性，“修复保险库”），无法向其中放入任何内容。</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>保险库 %1 已删除，但无法读取其损坏的文件夹：%2。为它们存储的文件保留在 %3 中。</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>此文件夹已损坏：无法读取其索引。请修复保险库以取回其中的文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>%2 中的“%1”已被另一个程序和此处同时更改：另一个程序的版本保留为“%1”，此处所做的版本保留为“%3”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>此处已删除的 %2 中的“%1”已被另一个程序更改：保留其版本。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>%2 中的文件夹“%1”已被另一个程序重命名为“%3”：保留该名称，此处所起的名称“%1”未保留。其中的内容均未丢失。</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>另一个程序也在 %2 中保存了名为“%1”的项目：该项目保留此名称，此处所做的项目保留为“%3”。</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>系统给出的原因：%1。</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 不是本程序的锁文件（%2），因此这里不会写入此保险库的任何内容。</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>是链接或不是普通文件</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>它还有其他名称</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>该文件指明 %1 上的程序自 %2 起为其持有者。</translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>只有保险库文件夹所属组的帐户才能共享该保险库：当程序的任何副本都没有打开该保险库时，文件所属的帐户可以删除它，下次加载时会为该组重新创建它。</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 无法在此使用（%2），因此不会在这里写入此保险库的任何内容。</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>每隔几秒会再次检查：一旦将其移走或删除，程序就会在那里创建自己的锁文件并再次写入保险库。</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

本向导将引导您配置一个新的独立 U 盘。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择一个 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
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
        <translation>Keepwell 正在下载并复制数据，使您的 U 盘可随身使用。此过程可能需要几分钟</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下载安装文件</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在将数据复制到 U 盘</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>设备配置成功！

现在可以关闭向导并移除设备。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>此 U 盘已设置。请选择其他驱动器。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>无法将以下文件写入 U 盘：

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>无法保存保险库列表。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>应用程序超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时（分钟）：</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期天数：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>删除文件时确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方式：</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 位</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 位</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 位</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 位</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>应用程序数据</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>备份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>启用自动备份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的备份数：</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>挂载选项</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>挂载位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>收藏夹文件夹</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>驱动器号</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>启用此选项后，用户可以更改单个保险库的密码。</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>启用单独的保险库密码</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>选中后，每次登录时都会启动应用程序</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>此按钮会清除登录界面上提供的已记住密码</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>清除记住的密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>在此系统上保险库不会以驱动器号挂载：选择此项后它们只在此窗口中打开。从下次登录起生效。</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>新的挂载位置从下次登录起生效。</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>备份保险库数据</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>添加保险库</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;欢迎使用恢复向导。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;本向导将引导您从以前的备份中恢复数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>请选择要从备份文件恢复的位置，然后单击“下一步”继续。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请选择要恢复的备份，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所选备份的加密密钥不可用。&lt;/p&gt;&lt;p&gt;备份中有一份密钥副本，但受密码保护。&lt;/p&gt;&lt;p&gt;请输入创建备份时使用的密码，然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码：&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的密码不正确。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请返回后重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单击“恢复”后，所选保险库中的所有数据都将被备份中的数据替换。&lt;/p&gt;&lt;p&gt;如果需要更改，请在继续之前单击“上一步”。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在恢复备份数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;没有其他可用的备份文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据已成功恢复！&lt;br/&gt;&lt;/p&gt;&lt;p&gt;现在可以关闭向导并访问恢复的数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>选择要恢复的保险库</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>未列出的其他保险库</translation>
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
        <translation>此备份中存储的保险库名称“%1”不能用作文件夹名称。</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>请选择要保存保险库的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>无法完整复制备份。未恢复任何内容。</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>无法完整复制备份。保险库 %1 保持原样。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>无法保存保险库 %1。</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>无法从此备份恢复保险库 %1。它保持原样。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>无法从此备份恢复保险库。</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>此备份已损坏，无法恢复。</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>无法恢复此备份。</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>保险库 %1 保持原样。</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>无法替换保险库文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>恢复备份期间，%1 被替换成了并非本程序创建的内容。恢复已停止，未改动其他任何内容。</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>保险库 %1 已恢复，但在此期间 %2 被替换成了并非本程序创建的内容。它被保持原样。</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>恢复没有开始：程序无法在其设置文件夹 %1 中记录它（%2）。没有恢复任何内容。</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>未再次打开保险库 %1：其文件夹已不再是加载它时的那个文件夹。</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>请在下面选择要恢复的文件：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>恢复 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1（修订版 %2） </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>该修订版本已不存在。</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>该修订版本比文件头还短。</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>该修订版本比列出时短。</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>该修订版本在列出后已更改。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>无法恢复早期版本 %1。</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>无法恢复早期版本 %1：%2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>该修订版本是一个链接，而不是文件。</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>该修订版本不是普通文件。</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>早期版本 %1 已写回，但尚未安全地保存到磁盘：%2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>无法同步其文件夹，因此崩溃仍可能使其失效。</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>无法保存保险库。</translation>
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
        <translation>Keepwell - 更新设置</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久检查一次更新？</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>感谢您使用 %1
您正在使用 %1 %2。目前没有可用的更新。
请稍后再试。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>无法连接更新服务器。请检查您的 Internet 连接，稍后再试。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>此 VYN Keepwell 副本在构建时没有更新密钥，因此无法检查更新，也无法安装更新。</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即开始同步文件。</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>版本信息已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>有 %n 个文件需要同步。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>版本管理需要更新 %n 个文件的信息。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹：</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法打开文件进行读取：%1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法打开文件进行写入：%1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>无法写入文件 %1
错误：%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>文件 [%1] 已被锁定。
请关闭锁定该文件的应用程序，然后重试。</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>文件 %1 在您打开后已在其保险库中被更改，因此您的编辑没有替换该版本：它以 %2 保存在旁边。</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>文件 %1 在您打开后已在其保险库中被更改，且您的编辑无法保存在其旁边（%2）。您的编辑保留在此副本中。</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>文件 %1 已不在打开的保险库中；更改未保存。</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>无法保存保险库 %1（错误 %2）。</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>上次运行在已打开文件中留下的更改已写回其保险库：
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>%1 的最后更改无法保存到保险库中。副本保存在 %2，仅您本人可读，并将在您下次登录时写回；您也可以从那里打开它。</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>文件 %1 在打开后已在别处被更改（被替换或删除，可能是同一保险库上的另一个程序所为），因此您的更改没有保存到其中。您的编辑保留在此副本中；锁定时它会保存在 %2。</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>%1 的更改无法保存到其保险库中（%2）。副本已保留；它将在下次更改或您下次登录时写回。</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1（其保险库未打开）</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1（无法读取其文件夹的索引）</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1（无法保存保险库，错误 %2）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>先前的运行在 %1 中留下了已打开的文件，无法检查其中是否有尚未写入保险库的更改，因为无法在其旁边创建用于保存它们的文件夹。它们都没有被擦除：它们仍留在那里，仅您本人可读。请从那里打开您仍需要的文件。</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>%1 的文件夹在其保险库中正忙，因此您的更改正在等待：文件夹空闲后即会写回。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另外还有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>上次运行在已打开文件中留下的更改暂时无法写回其保险库：
%1
它们保存在以下位置，仅您本人可读：
%2
请从那里打开它们，或释放驱动器空间（或打开保险库）后重新登录：它们将在下次登录时写回。</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>先前的运行在 %1 中留下了已打开的文件，无法检查其中是否有尚未写入保险库的更改，因为无法在其旁边创建用于保存它们的文件夹。它们都没有被擦除：每个文件都留在原处，仅您本人可读：
%2
请从那里打开您仍需要的文件。</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>这些文件在上次运行打开后已在别处被更改或删除，因此那次运行留下的更改没有写回：
%1
这些更改保存在以下位置：
%2
请选择一个文件夹来保存它们，或将它们留在那里直到您下次登录。</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>%1 所在的保险库正在被本程序的另一个副本更改，因此您的更改尚未保存到其中。您的编辑保留在此副本中，并会在该副本关闭保险库后立即写回。</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>自从先前一次运行打开这些文件以来，它们已在各自的保险库中被更改，因此那次运行留下的更改没有替换它们。每个更改都以此处给出的名称保存在其文件旁边：
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新文件夹信息</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建您的密码：</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认您的密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码提示可帮助您记住密码。提示要足够清楚，能让您想起密码，又要足够含糊，让别人无法据此猜出密码。&lt;/p&gt;&lt;p&gt;例如：密码为 &lt;i&gt;Rex2011!dog&lt;/i&gt; 时，提示可以是 &lt;i&gt;小狗&lt;/i&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度：</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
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
        <translation>预计剩余时间：    0.00 分钟</translation>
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
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>预计剩余时间：</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>安装</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 最终用户许可协议&lt;/h3&gt;
&lt;p&gt;本协议由您与 VYN Keepwell（本软件）的制造商 VYN Security BV 订立。安装或使用本软件即表示您接受本协议。如果您不接受，请勿安装或使用本软件。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 许可。&lt;/b&gt; 您可以在自己拥有或控制的计算机和 U 盘上安装并使用本软件，用于您自己的文件。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的密码。&lt;/b&gt; 本软件使用由您的密码生成的密钥加密保存您的文件。密码不会存储在任何地方，也无法找回：如果您丢失了密码，无论是您还是制造商都无法打开您保险库中的文件。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt; 您不得出售、出租或出借本软件，也不得删除其声明。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 备份。&lt;/b&gt; 请备份对您重要的文件。存储介质会损坏，U 盘会丢失。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 无担保。&lt;/b&gt; 本软件按原样提供，不附带任何形式的担保。在法律允许的范围内，制造商不对因使用本软件而造成的任何数据丢失或其他损害承担责任。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 更新。&lt;/b&gt; 本软件可能会查询是否有更新的版本。查询时不会发送任何文件或密码。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安装到此计算机</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安装到此 U 盘</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择一个 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建您的密码：</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认您的密码：</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示：（可选）</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符（#, $, !, %, &amp;&amp;, ^, *）</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>正在将 VYN Keepwell 复制到 U 盘</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>安装完成</translation>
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
        <translation>您的计算机上已有保险库。是否使用该保险库？</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>U 盘上已有保险库。是否使用该保险库？</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保险库：</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>未找到此保险库的索引文件。请运行修复！</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>无法使用 %1 中的保险库：无法读取其版本文件。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>无法使用 %1 中的保险库：其名称无效。</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>无法在“%1”中写入保险库结构。请确认您可以写入此文件夹，然后重试。</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>无法保存保险库列表。请检查文件夹后重试。</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>密码至少需要六个字符。请确认输入正确。</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>两次输入的密码不一致。请确认两者都输入正确。</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>无法将以下文件写入 U 盘：

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>无法将 VYN Keepwell 复制到闪存盘。</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>下载的软件包中没有适用于闪存盘的程序。</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>未连接 USB 闪存盘：请连接一个以便安装到其上。</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>此 VYN Keepwell 副本在构建时没有更新密钥：程序本身无法复制到闪存盘，只能复制您的保险库和设置。</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>无法使用 %1 中的保险库：其文件 %2 已损坏。保险库保持原样。设置完成后，请使用“恢复保险库数据”从备份中恢复它。</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>您的保险库和设置已在闪存盘上。按“下一步”在没有程序的情况下完成设置，或按“上一步”重试复制。</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>无法读取同步状态文件</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失败：同步对象不存在</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>已跳过 %1：该文件夹为空，但上次同步时其中有文件</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>已跳过 %1：保险库文件夹不存在</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>未处理 %1：这是一个指向文件夹外、不存在的位置或上级文件夹的链接</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>无法读取文件夹 %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>同步失败：保险库 %1 未加载</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>同步失败：%1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>无法读取同步对象列表</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定义同步对象。</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>已跳过 %1：无法读取保险库文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>已跳过 %1：该名称无法在磁盘上使用</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>无法复制 %1：%2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>已删除之前同步在 %2 中留下的 %1 个未完成副本</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>已跳过 %1：复制期间该文件发生了更改；下次同步时将复制它</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>已跳过 %1：它是一个链接而不是文件夹，因此没有向其中写入保险库的任何内容。请在保险库属性中移除此同步对象，并选择该文件夹本身。</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>用户编号 %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>已跳过 %1：此文件夹属于 %2，而不属于您，因此没有向其中写入保险库的任何内容。请在保险库属性中移除此同步对象，并选择您自己的文件夹。</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>未处理 %1：保险库无法保存此名称（其中含有 \ : * ? &quot; &lt; &gt; | 之一）</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>它是保险库文件夹 %1、位于其中或包含它</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>它是程序的设置文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>已跳过 %1：%2，因此没有向其中写入保险库的任何内容。请在保险库属性中移除此同步对象，并选择其他文件夹。</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>已跳过 %1：此文件夹未在此计算机上确认用于同步，因此没有向其中写入保险库的任何内容。请在下次同步询问时确认。</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>已跳过 %1：此计算机上为此同步对象选择的文件夹是 %2，而不是这个，因此没有向其中写入保险库的任何内容。能够写入保险库文件夹的人可能更改了其同步对象列表：请在保险库属性中移除此同步对象，然后重新添加所需的文件夹。</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>未写入同步状态：无法保存保险库：%1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>无法写入同步状态文件：%1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>已复制回 %1：它在磁盘上已被删除，但自上次同步以来在保险库中被修改过</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>已复制回 %1：它的文件夹在磁盘上已被删除，但自上次同步以来它在保险库中被添加或修改过</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>已复制回 %1：它在保险库中已被删除，但自上次同步以来在磁盘上被修改过</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>已复制回 %1：它的文件夹在保险库中已被删除，但自上次同步以来它在磁盘上被添加或修改过</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 在两侧都被修改过：它保留保险库的版本，磁盘的版本另存为 %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 在两侧都被修改过：它保留磁盘的版本，保险库的版本另存为 %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>已保留不动 %1：它既不是文件也不是文件夹，而保险库只能保存这两种</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>其路径不是从根文件夹 (/) 开始的</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>它是以文件夹形式显示保险库的文件夹 %1、位于其中或包含它</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>这是您自己的文件夹。</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>它位于不记录所有者的驱动器上：拥有该驱动器的任何人都可以读取它。</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>此计算机上的其他帐户都无法读取它。</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>编号 %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>除您之外，组 %1 的成员也可以读取它。</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>除您之外，组 %1 的成员也可以读取它：%2。</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>已跳过 %1：此计算机上的所有帐户都可以读取此文件夹，且它未在此计算机上确认用于同步，因此没有向其中写入保险库的任何内容。如果您希望保险库的文件以未加密形式放在那里，请在保险库属性中删除此同步对象，然后重新添加该文件夹。</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>未同步 %1：这些名称仅大小写不同，保险库无法区分它们。请只保留一个，重命名其余的。</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>无法将 %1 重命名为 %2：%3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>无法重命名 %1 以将其保留在替换它的项目旁边：%2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 已在 %2 处被文件替换：在回答是否删除之前，该文件夹保留为 %3</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 已在 %2 处被文件夹替换：在回答是否删除之前，该文件保留为 %3</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 已恢复其名称：之前的一次同步在重命名它时被中断</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>未处理 %1：一次同步在重命名此文件夹中的一个项目时被中断，该项目留在隐藏名称 %2 下。请恢复其名称，然后再次同步。</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>未同步 %1 和 %2：两边对它的重命名不同：请选择一个名称。</translation>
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
        <translation>同步进度：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保险库 %1/%2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>没有同步任何项目</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复已成功完成。</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>同步已完成，但有错误。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已成功完成。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 确认删除文件</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下面列出的文件将被永久删除。是否继续？
如果继续，将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择，不再询问</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>未删除 %1：其路径经过一个链接，或指向同步文件夹之外</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>在两侧都被修改、或在一侧被修改而在另一侧被删除的文件，两个版本都已保留：列表中列出了每个文件及其旁边保留的副本。</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>同步已完成，但存在冲突。</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>无法记录“不删除”的回答：下次同步时会再次询问</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>未完成，下次同步时将重试：</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>以及另外 %1 项，已在窗口中列出</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - 保险库 %1 的同步状态</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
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
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>要从保险库复制到磁盘的项目：</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>要从磁盘复制到保险库的项目：</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>要从磁盘删除的项目：</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>要从保险库删除的项目：</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保险库已同步</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 被两个程序写入：较新的版本保留名称，较早的版本以 %2 保存在旁边。</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>在先前的崩溃之后，曾与保险库中另一项指向同一存储数据的项目：%1。两者都已保留，现在各自拥有自己的副本。</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>在先前的崩溃之后，与保险库中另一项指向同一存储数据的项目：%1。两者都会保留；通过其中一个所做的更改也会出现在另一个中。复制此类文件即可使其拥有自己的数据。</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>显示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全级别</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>重置</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路径：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保险库版本：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型：</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数：</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间：</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整物理路径：</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>设置保险库密码</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修复保险库</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步对象：</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保险库文件夹</translation>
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
        <translation>启用版本管理</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>个版本</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>设置版本数</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹：</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>无法添加同步对象。</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>无法移除同步对象。</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>请输入用于加密密钥的新密码：</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>无法设置保险库密码。</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否将保险库升级到最新版本？</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>无法升级保险库。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修复进度</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>开始修复索引文件</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>已取消：不再检查其余的存储文件</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>已删除条目：%1，已恢复项目：%2，已创建文件夹：%3，已跳过文件：%4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>无法保存修复后的索引。更改已保留，稍后会再次保存。</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>没有需要修复的保险库。</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>保险库文件夹 %1 不存在、为空或无法读取：未修复任何内容。</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>保险库未加载且其索引存在：请先登录该保险库，再进行修复。</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>无法保存保险库的最新更改：未修复任何内容。</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>它是一个链接</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>它不在其名称所对应的位置</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>已重写文件夹 %1 的索引</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>已删除条目 %1：其存储文件不存在</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>无法读取其文件头</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>其存储的名称 %1 不是安全路径</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>无法读取其文件夹 %1 的索引</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>其文件夹路径 %1 经过了一个文件</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>已创建文件夹 %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>已恢复 %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>已将 %1 恢复为 %2：原名称已被占用</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>路径 %1 已存在另一个文件夹</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>有文件与文件夹 %1 同名</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>已根据索引创建文件夹 %1</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>已跳过 %1：%2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>修复期间保险库被关闭；此前已修复的内容会保留。</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>修复已完成，但跳过了 %n 个已存储的文件：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>保险库索引和已存储的文件都无法用此保险库的密钥打开：未修复任何内容。</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>无法将损坏的索引 %1 移到一旁：未修复任何内容。</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>无法读取索引 %1：已移到一旁保存为 %2，并根据已存储的文件重建</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>已删除文件夹 %1 的旧索引</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>其存储的数据被截断（%2 字节中的 %1 字节）</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>无法重新写入损坏的版本文件 %1：未修复任何内容。</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>版本文件 %1 缺失：已重新写入</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>版本文件 %1 已损坏：已另存为 %2，并重新写入</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>无法重新写入损坏的密钥文件</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>无法读取密钥文件 %1：已另存为 %2，并用保险库的密钥重新写入</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>修复已完成，但在 %1 之后对保险库所做的部分更改已随损坏的日志丢失，无法找回。</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 无法与保险库同步：%2。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>以及另外 %n 个，每个都已在上方列出</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>其存储数据比记录更长（%1 / %2 字节）</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>最终用户许可协议</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 最终用户许可协议&lt;/h3&gt;
&lt;p&gt;本协议由您与 VYN Security BV（制造商）订立，涵盖 VYN Keepwell 软件及其更新和文档（本软件）。勾选下方的复选框并继续，即表示您接受本协议。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 许可。&lt;/b&gt; 制造商授予您个人的、非独占的、不可转让的许可，允许您在自己拥有或控制的计算机和 U 盘上安装并使用本软件。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 您的数据。&lt;/b&gt; 本软件使用由您的密码派生的密钥加密您的文件。制造商从不接收您的密码或密钥，密码丢失后也无法恢复文件。请妥善保管您的密码和备份。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 限制。&lt;/b&gt; 您不得出租、租赁或再许可本软件，也不得删除其声明。本软件的部分内容是适用各自许可证的开源组件，已随本软件列出；本协议不限制您依据这些许可证享有的权利。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 更新。&lt;/b&gt; 本软件可能按下文所述检查更新，并且仅在您同意时安装更新。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 无担保。&lt;/b&gt; 在法律允许的范围内，本软件按原样提供，不附带任何担保。在法律允许的范围内，制造商不对因使用本软件造成的数据丢失或其他损害承担责任。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 终止。&lt;/b&gt; 如果您未遵守本许可，许可即告终止；届时您应删除本软件。&lt;/p&gt;
&lt;p&gt;问题： &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. 隐私： &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;标准最终用户许可协议&lt;/h3&gt;&lt;p&gt;VYN Security 产品系列的标准协议。产品未附带自己的协议时适用。&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;定期检查更新：&lt;/h4&gt;
&lt;p&gt;本应用程序会定期与 Internet 上的服务器通信，以查找并获取软件更新。&lt;/p&gt;
&lt;p&gt;可以在检查更新对话框中关闭此行为。&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;本产品包含由 OpenSSL Project 开发、用于 OpenSSL Toolkit 的软件（https://www.openssl.org/）。OpenSSL 3 依据 Apache License 2.0 版（英文原文）授权：&lt;/p&gt;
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
        <translation>我接受许可条款</translation>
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
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>请仔细阅读以下许可协议</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;U 盘最终用户许可协议&lt;/h3&gt;
&lt;p&gt;本协议由您与您的 U 盘制造商（驱动器制造商）订立，涵盖驱动器制造商提供的软件和设备。勾选下方的复选框即表示您接受本协议。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 使用。&lt;/b&gt; 您可以在自己拥有或控制的计算机上，将驱动器制造商 U 盘中提供的软件与这些 U 盘一起使用。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 无担保。&lt;/b&gt; 在法律允许的范围内，本软件按原样提供；驱动器制造商对设备本身的保修不受影响。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 隐私。&lt;/b&gt; 驱动器制造商如何处理个人数据，请参阅其隐私声明。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>我已阅读并同意许可协议和&lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;隐私声明&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;适用于 U 盘的 VYN Keepwell&lt;/h3&gt;
&lt;p&gt;VYN Security BV 授予驱动器制造商 U 盘的用户许可，允许其根据上述驱动器制造商的协议使用这些 U 盘中提供的 VYN Keepwell。您的密码和密钥永远不会离开您的计算机或 U 盘。&lt;/p&gt;</translation>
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
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方式</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主界面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>复制文件并粘贴到主界面</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用备份功能防止数据丢失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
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
