<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;حقوق النشر &amp;copy; 2019 VYN Security BV. جميع الحقوق محفوظة.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>إضافة خزنة</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>تعذّر حفظ الخزنة أولاً؛ تحتوي النسخة الاحتياطية على ما كان على القرص.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>تعذّر ختم مفتاح الخزنة داخل النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>لا يمكن قراءة المجلد %1 من النسخة الاحتياطية: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>تحتوي النسخة الاحتياطية على رابط، %1، ولا تتبع الاستعادة الروابط أبداً.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>تحتوي النسخة الاحتياطية على %1، وهو ليس ملفاً ولا مجلداً.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>لا يمكن قراءة مجلد النسخة الاحتياطية %1: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>لا يمكن قراءة المساحة الحرة في %1: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>تحتاج استعادة هذه النسخة الاحتياطية إلى %1، لكن المتاح على محرك الخزنة %2 فقط.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>البيانات المخزّنة لـ %1 مفقودة.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>البيانات المخزّنة لـ %1 ليست ملفاً.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>البيانات المخزّنة لـ %1 أقصر من أن تحتوي على ترويستها.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>البيانات المخزّنة لـ %1 أقصر مما يذكره سجلها.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>ترويسة البيانات المخزّنة لـ %1 تالفة.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>لا يمكن قراءة فهرس المجلد %1.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>بياناته المخزنة رابط</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>بياناته المخزنة مجلد</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>بياناته المخزنة ليست ملفًا ولا مجلدًا</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>تعذّر نسخ %1: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>%1 الخاص بالخزنة</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>فهرس مجلد لا يشير إليه أي مجلد في الخزنة</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>بيانات مخزنة لا يشير إليها أي ملف في الخزنة</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>فهرس المجلد %1</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>إصدار سابق من %1</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>لم تتوقف تغييرات الخزنة مؤقتًا لإنهاء نسختها الاحتياطية. أعد المحاولة عندما تكون أقل انشغالًا.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>تعذّرت كتابة أحدث تغييرات الخزنة في سجلّها، لذا لم تتمكّن النسخة الاحتياطية من أخذها. أفرغ مساحة على محرك الخزنة وأعد المحاولة.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>الحجم الحالي</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>آخر نسخة احتياطية</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>النسخة الاحتياطية من %1 غير مكتملة.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>اليوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>فشل النسخ الاحتياطي لـ %1: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>لم تعد الخزنة موجودة.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>التلميح الجيد يذكّرك بكلمة المرور دون أن يكشفها لغيرك. اكتب شيئًا لا يربطه بكلمة المرور أحد سواك.

مثلًا، لكلمة المرور &quot;Rover#2009&quot; يمكن أن يكون التلميح &quot;كلبي الأول والسنة التي اقتنيناه فيها&quot;.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>لا تطرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 ك.ب</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 ك.ب</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 ك.ب</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 م.ب</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ج.ب</translation>
    </message>
    <message>
        <source>%1 is a link or has a second name, so it may lead to another file.</source>
        <translation>%1 رابط أو له اسم ثانٍ، لذلك قد يؤدي إلى ملف آخر.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 ليس ملفًا عاديًا (يوجد مكانه FIFO أو جهاز أو مجلد).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 يخص حسابًا آخر.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>تعذّر إنشاء المجلد %1 (%2). تأكد من أنك تستطيع الكتابة في مجلدك الرئيسي، ثم اقفل وسجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 رابط، وليس مجلدًا خاصًا بك.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 يخص حسابًا آخر.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 ليس مجلدًا خاصًا بك.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>انقله جانبًا أو احذفه، ثم اقفل وسجّل الدخول مرة أخرى: ستظهر الخزائن هناك بعد ذلك.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>لا تُرسل بيانات الاعتماد إلا عبر https</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تفعيل السجل. سيتم إنشاء ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>تعذر حفظ الخزنة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>لم يُحدَّد تطبيق افتراضي لفتح المستند [%1]</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذّر تحميل هذه الخزنة، فربما توجد على حاسوب آخر أو حُذف ملف الخزنة الأصلي يدويًا. الخطأ: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد في هذا الموقع ملف بالاسم نفسه. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>تعذّر نسخ هذه العناصر أو نقلها: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>لا يمكن نسخ %1 أو قصّه: يحتوي مساره على الحرف &quot;|&quot;.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها في كل الأنظمة.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي %1 بالفعل على ملف باسم &apos;%2&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>يتعذّر تشفير الملف المحدد. قد يرجع ذلك إلى قيد في نظام ملفات ذاكرة USB أو إلى امتلاء المحرك.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على الملف &apos;%1&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - اختيار ملفات للتشفير</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>اختر مجلدًا لاستخراج الملفات إليه:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>يتعذّر على %1 استخراج بعض العناصر المحددة.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>يتعذّر على %1 إنشاء مجلد في المسار المحدد.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>استُخرجت الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>لا يمكن نسخ المجلد %1 أو نقله إلى داخل نفسه.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>أدخل اسمًا للمجلد الجديد:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>أدخل اسمًا جديدًا:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>اخترت حذف الخزنة [%1]. ستُحذف أيضًا كل الملفات الموجودة فيها. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد حقًا حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم المجلد %1 على أحرف غير مسموح بها في كل الأنظمة.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد مجلد بالاسم المحدد. حدد اسمًا آخر للمجلد ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>تعذّر إنشاء المجلد &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد حقًا إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتغيّر امتداد اسم الملف. هل تريد حقًا إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد عنصر بالاسم المحدد. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - التسجيل</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>يتعذّر على التطبيق إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى لمحاولات تسجيل الدخول (10). يجب الانتظار دقيقة واحدة قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>تعذّرت قراءة ملف قائمة الخزائن (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة الموجودة على ذاكرة USB مفقودة، هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن للبرنامج المتابعة.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذّر تحميل هذه الخزنة، فربما توجد على حاسوب آخر أو حُذف ملف الخزنة الأصلي يدويًا.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>يمكن الوصول إلى موقع الخزنة لكن تعذّر تحميلها. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - الخيارات</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>طُبّقت الخيارات الآن، لكن تعذّر حفظها في ملف الإعدادات؛ وستضيع عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية المدخلة غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>تعذّر تغيير كلمة المرور.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>تم تغيير كلمة المرور، لكن تعذّر تحديث ملفات المفاتيح لهذه الخزائن: %1. وستظل تُفتح بكلمة المرور القديمة عند إضافتها مجددًا.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>تم تغيير كلمة المرور.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يُنصح بتغيير كلمة المرور باستمرار لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>يرجى الانتظار حتى يكتمل إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>تعذّر حفظ قائمة الخزائن.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>المساحة الحرة على القرص %1 من %2 (مستخدم %3%)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - خصائص المجلد</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>اختر موقعًا للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>يحتوي المجلد المحدد على خزنة بالفعل. استخدم &quot;إضافة خزنة موجودة&quot; لفتحها.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم المحدد. حدد اسمًا آخر للخزنة ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>تعذّرت كتابة بنية الخزنة في &quot;%1&quot;. تأكد من أنك تستطيع الكتابة في هذا المجلد ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>اختر مجلد الخزائن الموجودة:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>لا يحتوي المجلد المحدد على خزنة.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - توجد خزنة بالاسم المحدد. حدد اسمًا آخر للخزنة ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - توجد خزنة بالاسم نفسه.
يرجى إدخال اسم جديد</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تعذّرت إضافة هذه الخزنة. الخطأ: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد حقًا إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>إنشاء خزنة جديدة</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>لا يمكن عرض خزائنك كمجلدات في &quot;خزائني&quot;؛ لكنها تظل تُفتح في هذه النافذة.

السبب: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>الخزنة تالفة!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>اكتُشف تلف في الخزنة. هل تريد محاولة إصلاحها الآن؟</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>الاستعادة الآن</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>الاستعادة لاحقًا</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>إزالة الملفات اليتيمة</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأن محرك USB المستخدم أُزيل. انقر &quot;موافق&quot; للخروج من %1</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ البحث عن تحديثات... يرجى الانتظار</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - إعدادات التحديث</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>عنوان الحزمة ليس عنوان https.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>لا يشير عنوان الحزمة إلى ملف صالح.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>يتعذّر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>فشل التنزيل: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>فُقد ملف الحزمة.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>أعاد الخادم التوجيه إلى عنوان ليس https: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>أعاد الخادم التوجيه مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>تعذّر التحقق من الحزمة المنزّلة.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشل التثبيت.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيطبّق التطبيق التحديث الآن ثم يُعاد تشغيله.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>فشل برنامج التحديث في ضبط الأذونات.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>تعذّر تشغيل برنامج التحديث.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>جارٍ جلب قائمة الملفات المراد مزامنتها...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>اختر مجلدًا لمزامنة هذا المجلد معه:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يُنسخ احتياطيًا لأن خزنتك لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد أي ملف نسخ احتياطي في موقع النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>تم تفعيل السجل، لكن لا يمكن إنشاء ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>سيُقفل البرنامج فور انتهاء النسخ الاحتياطي أو الاستعادة الجارية.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>بُنيت هذه النسخة من VYN Keepwell دون مفتاح تحديث، لذا لا يمكنها التحقق من حزمة منزّلة. التحديثات والنسخ المحمولة غير متاحة فيها.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>فهرس الخزنة %1 تالف ولا يمكن قراءته، لذا لا يمكن فتح الخزنة. هل تريد إصلاحها الآن؟ سيتم الاحتفاظ بالفهرس التالف بجانب ملفات الخزنة.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>لم يُحفظ الملف %1: بياناته المخزنة في الخزنة مقطوعة أو تالفة ولا يمكن قراءتها كاملة. لم يُكتب شيء له. استعد الخزنة من نسخة احتياطية لاستعادة الملف كاملًا.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>تعذرت قراءة قائمة الخزائن: إنها تالفة. نُقلت جانبًا باسم %1 وحلت محلها قائمة فارغة. لم تُمس خزائنك نفسها: أضف كل واحدة منها مرة أخرى باستخدام إضافة خزنة موجودة.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>ملف المفاتيح %1 لهذه الخزنة تالف ولا يمكن قراءته، لذلك لا تفتح أي كلمة مرور الخزنة هنا. استعد الخزنة من نسخة احتياطية باستخدام استعادة بيانات الخزائن، أو حيث لا تزال الخزنة مدرجة وتُفتح، شغّل إصلاح الخزنة في خصائصها: يعيد الإصلاح كتابة ملف المفاتيح.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>لا تُفتح الخزنة بكلمة المرور هذه. إذا كانت كلمة المرور صحيحة، فقد يكون ملف المفاتيح %1 تالفًا: استعد الخزنة من نسخة احتياطية، أو أصلحها حيث لا تزال مدرجة. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>المجلد %1 في الخزنة %2 تالف: لا يمكن قراءة فهرسه، لذلك لا تُعرض ملفاته. هل تريد محاولة إصلاح الخزنة الآن؟</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>ملف الإصدار للخزنة %1 تالف، لذلك لا يمكن فتح الخزنة. هل تريد إصلاحه الآن؟ يعيد الإصلاح كتابته من فهرس الخزنة؛ ويُحتفظ بالملف التالف بجانب ملفات الخزنة.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>فهرس الخزنة %1 مفقود، لذلك لا يمكن فتح الخزنة. هل تريد إصلاحه الآن؟ يعيد الإصلاح بناءه من الملفات المخزنة في الخزنة.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>تعذرت إعادة قراءة جميع التغييرات التي أُجريت على الخزنة %1 بعد %2: سجلها تالف. احتُفظ بالتغييرات السابقة للجزء التالف؛ أما اللاحقة فقد فُقدت. تحقق من الملفات التي غيرتها منذ ذلك الحين. يُحتفظ بالسجل التالف بجانب ملفات الخزنة.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>غير متاح أثناء تشغيل VYN Keepwell من محرك أقراص محمول.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>غير متاح: تم بناء هذه النسخة من VYN Keepwell بدون مفتاح تحديث، لذا لا يمكنها وضع نسخة موثقة من البرنامج على محرك أقراص محمول.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>قم بتوصيل محرك أقراص USB محمول لتجهيزه.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>في انتظار توقف المزامنة...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>لا يمكن استخدام الخزنة في %1: ملفها %2 تالف. تُرك المجلد كما هو. استعد الخزنة من نسخة احتياطية باستخدام استعادة بيانات الخزائن.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>قائمة الخزن %1 تالفة: لا يمكن قراءتها، ولا يمكن التحقق من كلمة المرور بها. يمكنك وضعها جانبًا والبدء بقائمة فارغة. تصبح كلمة المرور التي تكتبها بعد ذلك كلمة مرور تسجيل الدخول، ثم تضيف خزنك مرة أخرى باستخدام إضافة خزنة موجودة، التي تتحقق من كلمة مرور كل خزنة.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>البدء بقائمة فارغة</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>اكتب كلمة المرور مرة أخرى. ستصبح كلمة مرور تسجيل الدخول:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>تتعذّر قراءة المجلد %1 (تم رفض الإذن). اطلب من مالكه منحك حق الوصول، أو اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>كلمتا المرور غير متطابقتين. لم يتم تغيير أي شيء.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 يخص حسابًا آخر.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>يمكن لحسابات أخرى تغيير %1.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 رابط أو ليس ملفًا أو مجلدًا عاديًا.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>لا تُستخدم الإعدادات الموجودة في %1: %2

يُستخدم مجلد إعداداتك الخاص بدلًا منها:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>يحتوي اسمه على حرف غير مسموح به على جميع الأنظمة (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>اسمه أطول مما يسمح به القرص (255 بايت)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>فهرس المجلد تالف ولا يمكن قراءته؛ أصلح الخزنة (خصائص الخزنة، &quot;إصلاح الخزنة&quot;)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>لم يتم حفظ هذه العناصر المحددة في %1:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>اختر مجلدًا...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>احفظ التغييرات في</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot; قبل اكتمالها. تُركت الخزنة كما كانت قبل الاستعادة؛ أعد الاستعادة إن كنت لا تزال تريدها.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot;. الخزنة كما كانت قبل الاستعادة محفوظة في %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot;، والنسخة المستعادة غير كاملة. أُعيدت الخزنة كما كانت قبل الاستعادة.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot;، والنسخة المستعادة غير كاملة. الخزنة كما كانت قبل الاستعادة محفوظة في %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot; بعد أن حلت النسخة المستعادة محل الخزنة. اكتملت الاستعادة: الخزنة تحتوي على بيانات النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot; بعد أن حلت النسخة المستعادة محل الخزنة. اكتملت الاستعادة، لكن تعذّر حذف المجلد القديم للخزنة %2: احذفه بنفسك بعد أن تتحقق من الخزنة.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>يحتوي المجلد &quot;%1&quot; على خزنة جديدة غير مكتملة: توقف إنشاؤها قبل حفظ مفتاحها، ولا يحتوي على أي ملفات. هل تريد إنشاء الخزنة الجديدة فيه مرة أخرى؟</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>يحتوي المجلد &quot;%1&quot; على خزنة جديدة غير مكتملة: توقف إنشاؤها قبل حفظ مفتاحها، لذا لا يمكن فتحها. لا يحتوي على أي ملفات؛ استخدم خزنة جديدة على هذا المجلد لإنشاء الخزنة مرة أخرى.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>الاسم طويل جدًا. يمكن أن يتكون الاسم من 255 بايت على الأكثر؛ وتشغل الحروف غير اللاتينية البسيطة من بايتين إلى أربعة بايتات لكل حرف.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>الخزنة %1 موجودة على محرك أقراص للقراءة فقط، لذلك لا يمكن تغيير أي شيء فيها.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>أوقف القفل تشفير الملفات في %1 قبل اكتماله: لم تُضَف الملفات التي لم تصل بعد إلى الخزنة. أضفها مرة أخرى.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>يمكن تشفير الملفات والمجلدات فقط في الخزنة. تم استبعاد ما يلي:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>أوقف القفل حفظ الملفات في %1 قبل اكتماله: لم تُحفظ الملفات التي لم تُحفظ هناك بعد. احفظها مرة أخرى.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>جارٍ الحذف...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>فتح النسخة المحفوظة</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>الاستبدال بنسخة الخزنة</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>قام برنامج آخر بحفظ المجلد %1، ولا يمكن قراءة فهرسه هنا: فهو تالف أو كُتب بمفتاح آخر. لم يُكتب شيء فوقه. التغييرات التي أُجريت هنا في هذا المجلد لم تُحفظ بعد؛ وكل التغييرات الأخرى تُحفظ كالمعتاد.

تُعاد محاولة المجلد عند كل حفظ. إذا بقي الأمر كذلك، فاحفظ الملفات المتغيرة في هذا المجلد خارج الخزنة (حفظ الملفات في)، ثم أصلح الخزنة (خصائص الخزنة، &quot;إصلاح الخزنة&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>لا يمكن مزامنة %1 مع الخزنة: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>اكتملت استعادة الخزنة &quot;%1&quot;، لكن إزالة المجلد القديم للخزنة انقطعت. اكتملت تلك الإزالة الآن؛ تحتوي الخزنة على بيانات النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>قائمة الخزن %1 مفقودة، لذا لا يمكن التحقق من كلمة المرور بها. يمكنك البدء بقائمة فارغة. تصبح كلمة المرور التي تكتبها بعد ذلك كلمة مرور تسجيل الدخول، ثم تضيف خزنك مرة أخرى باستخدام إضافة خزنة موجودة، التي تتحقق من كلمة مرور كل خزنة.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>أُنشئت قائمة خزن فارغة في %1 بكلمة المرور التي كتبتها. لم تُمسّ خزنك نفسها: أضف كل واحدة منها مرة أخرى باستخدام إضافة خزنة موجودة.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>تعذّرت قراءة هذه الخزائن، لذا لم تُفتح:

%1

تحقق من وجود كل مجلد ومن أنك تستطيع فتحه، ثم اقفل وسجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; في %2: %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>حُفظت قائمة الخزائن الجديدة، لكن القرص لم يتمكن من تأكيد ذلك.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>تعذّر حفظ تاريخ هذا التغيير في الإعدادات: عند تشغيل البرنامج مرة أخرى، يُحسب التذكير بتغيير كلمة المرور من تغييرك السابق.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>تعذّرت قراءته: %1 احفظه مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>أُلغي الحذف بعد %1 من %2 عنصرًا. بقيت العناصر الأخرى كما كانت.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>هذه الأسماء ليست بترميز UTF-8 صالح، وهو ما يجب أن يكون عليه كل اسم في الخزنة، لذا تُركت؛ أعد تسميتها ثم أضفها مرة أخرى:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>انقطعت استعادة الخزنة &quot;%1&quot; داخل مجلدها أثناء نقل ملفات الخزنة. ملفات الخزنة من قبل الاستعادة محفوظة في %2: تحقّق من الخزنة وأعد منها ما ينقصها.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>حُفظت قائمة الخزائن، لكن القرص لم يتمكن من تأكيد ذلك.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>غيّر برنامج آخر العناصر نفسها في الخزنة %1 التي غيّرها هذا البرنامج. لم يُفقد شيء:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>توقفت استعادة خزنة، لكن تعذرت قراءة ملاحظة البرنامج عنها (محفوظة باسم %1). إذا كانت خزنة استعدتها مفقودة، فأعد استعادتها.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>اكتملت استعادة الخزنة &quot;%1&quot; إلى %2، لكن البرنامج توقف قبل أن يتمكن من تدوين ذلك. تحتوي الخزنة على بيانات النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot; إلى %2 قبل اكتمالها. لم يُحتفظ بشيء منها؛ أعد الاستعادة إن كنت لا تزال تريدها.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>تعذّر وضع بعض التغييرات في %1؛ وهي باقية حيث هي:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>التغييرات التي أُجريت في هذه الخزنة منذ آخر حفظ لها ليست على محرك الأقراص الخاص بها، وقد تضيع إذا خرجت الآن.

للاحتفاظ بها، اختر رجوع، ثم وفّر مساحة على محرك الأقراص ذلك أو تحقق من أنه موصول وأن الكتابة عليه ممكنة، ثم اختر خروج مرة أخرى.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>خروج على أي حال</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>التغييرات التي أُجريت في هذه الخزنة منذ آخر حفظ لها ليست على محرك الأقراص الخاص بها، وقد تضيع.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>لا يمكن حفظ الخزنة &quot;%1&quot;: تتعذر كتابة %2.

تحقق من أن محرك الأقراص موصول وأن الكتابة عليه ممكنة. تُحفظ الخزنة فور أن يصبح ذلك ممكنًا؛ وحتى ذلك الحين لا تُحفظ آخر تغييراتك إلا ما دام البرنامج قيد التشغيل.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>تعذرت كتابة %1.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>توقفت استعادة الخزنة &quot;%1&quot; قبل اكتمالها. لم يُحذف ما تركته في %2، إذ تعذر التأكد من أن المجلد لا يزال مجلدها؛ والخزنة ليست في قائمتك. افحص ذلك المجلد، واحذفه إن لم يكن فيه شيء يخصك، وأعد استعادة الخزنة إن كنت لا تزال تريدها.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>لا يمكن إضافة الملف %1: محرك الأقراص %2 الذي يحمل الخزنة ممتلئ، أو سيبقى فيه مكان أقل مما تحتاجه الخزنة لحفظ تغييراتها.

أفرغ مكانًا على محرك الأقراص هذا، مثلًا بحذف ملفات لم تعد تحتاجها، ثم أضف الملف مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>كان %1 قيد الكتابة عبر المجلد في My Vaults عندما قُفلت الخزنة: تحقق من أنه كامل.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>يحتوي مجلد الإعدادات على ملاحظة استعادة لا تحمل فحص هذا البرنامج، لذا ربما لم يكتبها هذا البرنامج (محفوظة باسم %1). لم يُنقل أو يُحذف شيء مما تذكره. إذا كانت خزنة استعدتها مفقودة، فاستعدها مرة أخرى.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>تم تخطي مرور الأرشفة للخزنة %1: نسخة أخرى من البرنامج تغيّر الخزنة.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>كلمة المرور الجديدة هي نفسها كلمة مرورك الحالية، لذلك لم تُغيَّر كلمة مرورك. يُرجى إدخال كلمة مرور جديدة مختلفة.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>تم تخطي مزامنة الخزنة %1: نسخة أخرى من البرنامج تغيّر الخزنة.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>تتم مزامنة الخزنة %1 مع المجلد %2 على هذا الحاسوب، وهو رابط أُنشئ قبل أن يحفظ هذا الإصدار المجلدات التي تختارها. تُنسخ ملفاتها إلى هناك دون تشفير. %3

هل تريد مزامنة الخزنة مع %2؟</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>الحزمة أكبر من %1 ميبيبايت المسموح بها للتحديث، لذلك لم تُنزَّل.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>يقع المجلد &quot;%1&quot; داخل مجلد الخزنة %2، لذلك لا يمكن إنشاء خزنة فيه. اختر مجلدًا خارجه.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>نسخة أخرى من البرنامج تغيّر الخزنة %1: إنها مفتوحة هنا للقراءة فقط حتى تغلقها تلك النسخة.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>يمكن تغيير الخزنة %1 هنا من جديد: أغلقتها النسخة الأخرى من البرنامج.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>محرك الخزنة %1 لا يقبل الأقفال، لذلك لا يستطيع هذا البرنامج منع برامج أخرى من تغيير الخزنة في الوقت نفسه. إن فعل ذلك برنامج ما، فقد تُحفظ تغييراته بجانبها كنسخ متعارضة.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>الخزنة %1 مفتوحة للقراءة فقط: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2، لا يمكن قراءة ترويسته)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>تحتوي الخزنة %1 على بيانات مخزنة لا يذكرها أي فهرس، %2 في المجموع: ما تركه على محرك الأقراص حفظٌ تعذرت كتابته أو برنامجٌ انتهى قبل أن يحفظ.

%3

هل تريد استعادتها إلى الخزنة بالأسماء التي خُزنت بها، أم إزالتها لاستعادة مكانها على محرك الأقراص؟ مع «لاحقًا» تبقى كما هي، وستُسأل مرة أخرى عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>أُزيل %1 من أصل %2 من الملفات المخزنة؛ أما البقية فقد أصبحت الخزنة تذكرها مجددًا أو تغيرت منذ ذلك الحين، فأُبقي عليها.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>نسخة أخرى من البرنامج تغيّر الخزنة %1. إنها مفتوحة هنا للقراءة فقط حتى تغلقها تلك النسخة.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>نسخة أخرى من البرنامج (على %1، منذ %2) تغيّر الخزنة %3. إنها مفتوحة هنا للقراءة فقط حتى تغلقها تلك النسخة.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>الخزنة &quot;%1&quot; مفتوحة مع التغييرات التي تعذر حفظها، لكن لا يمكن قراءة مجلدها %2: %3

تحقق من وجود المجلد ومن أنه يُسمح لك بفتحه: تُحفظ التغييرات بمجرد إمكان الكتابة فيه. حتى ذلك الحين، لا تخرج من البرنامج.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>لا يمكن فتح الخزنة &quot;%1&quot;: أحد ملفات القفل الخاصة بها ليس لهذا البرنامج. %2

أزله من مجلد الخزنة %3، ثم اقفل وسجّل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>لا يمكن بدء %1: ملف القفل الخاص به ليس ملفه. %2

أزله، ثم ابدأ %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>استُبدلت قائمة الخزائن %1 بملف آخر أثناء قفل النافذة، وتعذر وضع ذلك الملف جانبًا، لذلك لم تُكتب القائمة من جديد. خزائنك مفتوحة كما كانت؛ وفّر مساحة أو تحقق من المجلد، ثم اقفل وسجّل الدخول مجددًا.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>كانت قائمة الخزائن %1 مفقودة أثناء قفل النافذة.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>استُبدلت قائمة الخزائن %1 بملف آخر أثناء قفل النافذة؛ ووُضع ذلك الملف جانبًا باسم %2.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>تعذرت كتابتها من جديد من القائمة التي يحتفظ بها هذا البرنامج. خزائنك مفتوحة كما كانت؛ لا تخرج من البرنامج حتى تُحفظ القائمة (اقفل وسجّل الدخول مجددًا).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>أُعيدت كتابتها من القائمة التي يحتفظ بها هذا البرنامج، مع كل خزنة كانت لديك قبل القفل.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>أُزيل ملف القفل للخزنة %1 أو مجلدها أو استُبدل بينما كان هذا البرنامج يغيّر الخزنة. لن يُكتب فيها شيء آخر من هنا حتى يحوز هذا البرنامج قفلها مرة أخرى؛ ويبقى ما حفظه من قبل. إذا كانت نسخة أخرى من البرنامج تفتح الخزنة الآن، فأغلق الخزنة في إحداهما.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>يحتوي مجلد الإعدادات على ملاحظة عن استعادة سبق أن سوّاها هذا البرنامج، لذا أعادها أحدهم (محفوظة باسم %1). لم يُنقل أو يُحذف شيء مما تذكره.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>بجانب الخزنة &quot;%1&quot; أو داخلها مجلد مسمّى كالمجلدات التي تنسخ الاستعادة إليها، لكن لم تسجله أي استعادة لهذا البرنامج:

%2

تُرك كما هو. تحقق منه بنفسك، واحذفه متى تأكدت أنه لا يحتوي على شيء تحتاجه.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>لا يمكن حفظ الخزنة &quot;%1&quot; لأن محرك الأقراص الذي يحملها ممتلئ.

أفرغ مساحة على محرك الأقراص هذا خارج الخزنة (الخزنة موجودة في %2)، مثلاً بحذف ملفات أخرى لم تعد تحتاج إليها أو نقلها: الملفات المحذوفة داخل الخزنة لا تُعيد مساحتها إلا بعد حفظ الخزنة. تُحفظ الخزنة فور توفر المساحة؛ وحتى ذلك الحين لا تُحفظ آخر تغييراتك إلا ما دام البرنامج قيد التشغيل.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>التغييرات التي أُجريت في هذه الخزنة منذ آخر حفظ لها ليست على محرك الأقراص الخاص بها، وقد تضيع إذا ثُبّت التحديث الآن.

للاحتفاظ بها، اختر رجوع: لن يُثبَّت التحديث. وفّر مساحة على محرك الأقراص ذلك أو تحقق من أنه موصول وأن الكتابة عليه ممكنة، ثم ثبّت التحديث مرة أخرى.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>أُزيل محرك الأقراص الخاص بالخزنة &quot;%1&quot; بينما كانت الخزنة مفتوحة. لن يُكتب شيء آخر في الخزنة، والتغييرات التي لم تُحفظ بعد محفوظة في هذا البرنامج: أعد توصيل محرك الأقراص، فتُحفظ فيه. حتى ذلك الحين، لا تخرج من البرنامج.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>تم تغيير كلمة المرور. تُركت ملفات المفاتيح لهذه الخزائن كما هي في الوقت الحالي، لأن نسخة أخرى من البرنامج تكتبها: %1. سيتبع كل منها كلمة المرور الجديدة حالما يكتب هذا البرنامج الخزنة مرة أخرى.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>تعذّرت كتابة ملاحظات البرنامج عن عمليات الاستعادة السابقة بكلمة المرور الجديدة. إلى أن تكتمل عملية استعادة من جديد، لن تُستكمل عند البدء التالي أي عملية استعادة انقطعت: تُنحّى ملاحظتها جانبًا ويُبلَّغ عنها، ولا يُنقل أو يُزال شيء مما تذكره.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>يكتب هذا البرنامج الخزنة %1 مرة أخرى، ولكن تعذر تحويل ملف المفاتيح %2 الخاص بها إلى كلمة مرورك الحالية: لا يزال يُفتح بكلمة مرورك السابقة. ستتم المحاولة مرة أخرى عند تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>بجانب الخزنة &quot;%1&quot; أو داخلها يوجد مجلد بالاسم الذي تعطيه الاستعادة للمجلد الذي تنحيه جانبًا، لكن لم تسجله أي استعادة لهذا البرنامج:

%2

تُرك كما هو، ولم يؤخذ شيء منه إلى الخزنة. تحقق منه بنفسك، واحذفه عندما تتأكد أنه لا يحتوي على شيء تحتاجه.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>استُبدل مجلد الخزنة &quot;%1&quot; الموجود في %2 بمجلد خزنة أخرى بينما كانت الخزنة مفتوحة. لا يُكتب هناك شيء من &quot;%1&quot;، وتغييراتها التي لم تُحفظ بعد محفوظة في هذا البرنامج: أعد مجلد الخزنة نفسها إلى %2، فتُحفظ فيه. حتى ذلك الحين، لا تخرج من البرنامج.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>استُبدل مجلد الخزنة &quot;%1&quot; الموجود في %2 بنسخة أخرى من الخزنة بينما كانت الخزنة مفتوحة. لا يُكتب شيء في تلك النسخة، والتغييرات التي لم تُحفظ بعد محفوظة في هذا البرنامج: أعد المجلد الذي فُتحت منه الخزنة إلى %2، فتُحفظ فيه. حتى ذلك الحين، لا تخرج من البرنامج.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>غيّر برنامج آخر العناصر نفسها في الخزنة %1 التي غيّرها هذا البرنامج، وهو يكتب الخزنة الآن. تُحفظ النسخ التي أُنشئت هنا في هذا البرنامج فقط إلى أن يكتب الخزنة مرة أخرى، لذا لا تُنهِ البرنامج قبل ذلك:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>البيانات المخزنة لهذه الملفات في الخزنة %1 لا تحتوي على ما تذكره سجلاتها: لقد تم تغييرها أو اقتطاعها خارج هذا البرنامج. يُقرأ كل ملف إلى حيث تصل بياناته المخزنة، ويُحتفظ بسجله. استعد هذه الملفات من نسخة احتياطية:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>يمكن تغيير الخزنة %1 هنا مرة أخرى: عاد مجلدها وملف القفل الخاص بها إلى مكانهما، وهذا البرنامج يحتفظ بالقفل من جديد.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>يمكن تغيير الخزنة %1 هنا مرة أخرى: هذا البرنامج يحتفظ الآن بقفلها.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>إلى أن يكتب هذا البرنامج الخزنة مرة أخرى، تُحفظ التغييرات التي أُجريت هنا فقط ما دام البرنامج يعمل.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>تولّت نسخة أخرى من البرنامج الخزنة %1 بينما كان هذا البرنامج متوقفًا أو فقد قفله، وهي تغيّرها الآن. تُحفظ التغييرات التي أُجريت هنا ولم تُحفظ بعد في هذا البرنامج ما دام يعمل، وتُحفظ في الخزنة حالما يكتبها من جديد (عندما تغلقها النسخة الأخرى). وحتى ذلك الحين تكون الخزنة مفتوحة هنا للقراءة فقط.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>تُستخدم الخزنة %1 من مكانين لا تصل أقفال أحدهما إلى الآخر: نسخة أخرى من البرنامج (على %2، منذ %3) تحتفظ بها أيضًا. إنها مفتوحة هنا للقراءة فقط، وهناك كذلك. يُعاد فحص ذلك كل بضع ثوانٍ: فما إن يحتفظ بها أحدهما فقط حتى يكتبها من جديد. ولتحقيق ذلك، أغلقها في أحد المكانين (سجّل الخروج هناك).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>إضافة شريك مزامنة</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>نسخ احتياطي لبيانات الخزائن</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ احتياطي للخزنة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>فصل الخزنة</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>الدعم عبر الإنترنت...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>خزائني</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزنة جديدة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>فتح في مدير الملفات</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>استعادة بيانات الخزائن</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>حفظ الملفات في</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>عرض الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>لوحة مفاتيح افتراضية</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[اختر اللغة]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>جارٍ نقل العناصر...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>جارٍ نسخ العنصر...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>جارٍ نقل العنصر...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>لا يمكن نقل &apos;%1&apos; إلى &apos;%2&apos;!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>حذف مرجع الملف</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>ملفاتي المحمية</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>ذاكرة USB</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>يرجى استخدام أحرف إنجليزية</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>اسم العنصر الحالي غير صالح.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم العنصر مكرر.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>اسم فئة غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>أضف خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>أضف ملفًا أو أنشئ مجلدًا هنا</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد في هذا الموقع عنصر بالاسم نفسه. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>تعذّر نقل &apos;%1&apos; إلى &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>تعذّر نسخ &apos;%1&apos; إلى &apos;%2&apos;!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>ضعيفة</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>مقبولة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيدة</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>ممتازة</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن للبرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>المجلد %1 تالف: لا يمكن قراءة فهرسه. لا يمكن وضع أي شيء فيه حتى يتم إصلاح الخزنة (خصائص الخزنة، &quot;إصلاح الخزنة&quot;).</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>حُذفت الخزنة %1، لكن تعذّرت قراءة مجلداتها التالفة: %2. تُركت الملفات المخزّنة لها في %3.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>هذا المجلد تالف: لا يمكن قراءة فهرسه. أصلح الخزنة لاستعادة ملفاته.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>تم تغيير &quot;%1&quot; في %2 بواسطة برنامج آخر وهنا أيضًا: نسخة البرنامج الآخر محفوظة باسم &quot;%1&quot;، والنسخة التي أُجريت هنا باسم &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>تم تغيير &quot;%1&quot; في %2، الذي حُذف هنا، بواسطة برنامج آخر: نسخته محفوظة.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>أعاد برنامج آخر تسمية المجلد &quot;%1&quot; في %2 إلى &quot;%3&quot;: يُحتفظ بهذا الاسم، أما الاسم المعطى هنا، &quot;%1&quot;، فلا. لم يُفقد شيء مما بداخله.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>حفظ برنامج آخر أيضًا عنصرًا باسم &quot;%1&quot; في %2: يحتفظ ذلك العنصر بالاسم، ويُحتفظ بالعنصر الذي أُنشئ هنا باسم &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>ذكر النظام هذا السبب: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 ليس ملف القفل الخاص بالبرنامج (%2)، لذلك لا يُكتب هنا أي شيء من هذه الخزنة.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>رابط أو ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>له أسماء أخرى</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>يذكر الملف البرنامج على %1، منذ %2، بوصفه حائزه. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>لا يستطيع مشاركة الخزنة إلا حسابات مجموعة مجلد الخزنة: متى لم تعد أي نسخة من البرنامج تفتح الخزنة، يمكن للحساب الذي يملك الملف إزالته، وينشئه التحميل التالي من جديد للمجموعة.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>لا يمكن استخدام %1 هنا (%2)، لذلك لا يُكتب هنا شيء من هذه الخزنة.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>يُعاد فحص ذلك كل بضع ثوانٍ: فما إن يُنقل أو يُحذف حتى ينشئ البرنامج ملف القفل الخاص به هناك ويكتب الخزنة من جديد.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال إعداد ذاكرة USB مستقلة جديدة.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>اختر محرك USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم Keepwell بتنزيل البيانات ونسخها لجعل ذاكرة USB محمولة. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى ذاكرة USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم إعداد الجهاز بنجاح!

يمكنك الآن إغلاق المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>ذاكرة USB هذه مُعدّة بالفعل. اختر محركًا آخر.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>تعذّرت كتابة هذه الملفات على ذاكرة USB:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>تعذّر حفظ قائمة الخزائن.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهلات</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = تعطيل المهلة</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES بطول 128 بت</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES بطول 256 بت</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES بطول 512 بت</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES بطول 1024 بت</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيق</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات التركيب</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع التركيب</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>مجلد المفضلة</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>حرف المحرك</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>يتيح تمكين هذا الخيار للمستخدم تغيير كلمة مرور خزنة بعينها.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين كلمة مرور منفصلة للخزنة</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>عند التحديد، يبدأ التطبيق في كل مرة تسجّل فيها الدخول</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>البدء عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>يمسح هذا الزر كلمة المرور المحفوظة المعروضة في شاشة تسجيل الدخول</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>إعادة تعيين كلمة المرور المحفوظة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>على هذا النظام لا يتم تركيب الخزائن بحرف محرك أقراص: مع هذا الاختيار تفتح في هذه النافذة فقط. يسري ذلك من تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>يسري موقع التركيب الجديد من تسجيل الدخول التالي.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>نسخ احتياطي لبيانات الخزائن</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>إضافة خزنة</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مرحبًا بك في معالج الاستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال استعادة البيانات من نسخة احتياطية سابقة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>اختر الموقع المراد استعادته من ملف النسخ الاحتياطي ثم انقر &quot;التالي&quot; للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;اختر النسخة الاحتياطية المراد استعادتها ثم انقر &quot;التالي&quot; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مفتاح تشفير النسخة الاحتياطية المحددة غير متوفر. &lt;/p&gt;&lt;p&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، لكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;أدخل كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية ثم انقر &quot;التالي&quot; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;كلمة المرور:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;أدخلت كلمة مرور غير صحيحة. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يرجى الرجوع والمحاولة مرة أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر على &quot;استعادة&quot; ستستبدل كل البيانات في الخزنة المحددة ببيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;انقر &quot;رجوع&quot; إذا كنت تحتاج إلى أي تغيير قبل المتابعة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;جارٍ استعادة بيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لا توجد ملفات نسخ احتياطي أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;تمت استعادة البيانات بنجاح!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;يمكنك الآن إغلاق المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>اختر الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>لا يمكن استخدام اسم الخزنة &quot;%1&quot; المخزّن في هذه النسخة الاحتياطية اسمًا لمجلد.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>اختر المجلد الذي تريد حفظ الخزنة فيه.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>تعذّر نسخ النسخة الاحتياطية بالكامل. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>تعذّر نسخ النسخة الاحتياطية بالكامل. تُركت الخزنة %1 كما كانت.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>تعذّر حفظ الخزنة %1.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>تعذّرت استعادة الخزنة %1 من هذه النسخة الاحتياطية. تُركت كما كانت.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن للبرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>تعذّرت استعادة الخزنة من هذه النسخة الاحتياطية.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>اليوم</numerusform>
            <numerusform>منذ يوم واحد</numerusform>
            <numerusform>منذ يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>هذه النسخة الاحتياطية تالفة ولا يمكن استعادتها.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>لا يمكن استعادة هذه النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>تُركت الخزنة %1 كما كانت.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>تعذّر استبدال مجلد الخزنة %1: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>أثناء استعادة النسخة الاحتياطية، استُبدل %1 بشيء لم ينشئه هذا البرنامج. توقفت الاستعادة ولم تمسّ أي شيء آخر.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>تمت استعادة الخزنة %1، لكن %2 استُبدل في الأثناء بشيء لم ينشئه هذا البرنامج. تُرك كما هو.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>لم تبدأ الاستعادة: تعذر على البرنامج تدوينها في مجلد إعداداته %1 (%2). لم تتم استعادة أي شيء.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>لم تُفتح الخزنة %1 مرة أخرى: لم يعد مجلدها هو المجلد الذي حُمّلت منه.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>اختر ملفًا لاستعادته أدناه:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>استعادة </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (المراجعة %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>لم تعد المراجعة موجودة.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>المراجعة أقصر من ترويسة ملف.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>المراجعة أقصر مما كانت عليه عند عرضها.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>تغيّرت المراجعة منذ عرضها.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>تعذّرت استعادة الإصدار السابق %1.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>تعذّرت استعادة الإصدار السابق %1: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>المراجعة رابط وليست ملفًا.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>المراجعة ليست ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>أُعيدت كتابة الإصدار السابق %1، لكنه لم يُحفظ بأمان على القرص بعد: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>تعذّرت مزامنة مجلده، لذلك قد يُلغيه تعطّل مفاجئ.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>تعذّر حفظ الخزنة.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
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
        <translation>Keepwell - إعدادات التحديث</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد البحث عن تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>البحث عن تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا توجد تحديثات متاحة حاليًا.
يرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>تعذر الوصول إلى خادم التحديثات. يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>بُنيت هذه النسخة من VYN Keepwell دون مفتاح تحديث، لذا لا يمكنها البحث عن التحديثات أو تثبيتها.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>ابدأ مزامنة الملفات الآن.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>معلومات الإصدارات محدّثة.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>لا توجد ملفات بانتظار المزامنة.</numerusform>
            <numerusform>يوجد ملف واحد بانتظار المزامنة.</numerusform>
            <numerusform>يوجد ملفان بانتظار المزامنة.</numerusform>
            <numerusform>توجد %n ملفات بانتظار المزامنة.</numerusform>
            <numerusform>يوجد %n ملفًا بانتظار المزامنة.</numerusform>
            <numerusform>يوجد %n ملف بانتظار المزامنة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>لا توجد ملفات تحتاج إلى تحديث معلومات الإصدارات.</numerusform>
            <numerusform>يحتاج ملف واحد إلى تحديث معلومات الإصدارات.</numerusform>
            <numerusform>يحتاج ملفان إلى تحديث معلومات الإصدارات.</numerusform>
            <numerusform>تحتاج %n ملفات إلى تحديث معلومات الإصدارات.</numerusform>
            <numerusform>يحتاج %n ملفًا إلى تحديث معلومات الإصدارات.</numerusform>
            <numerusform>يحتاج %n ملف إلى تحديث معلومات الإصدارات.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>اختر مجلدًا هدفًا:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>يتعذّر فتح الملف للقراءة: %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>يتعذّر فتح الملف للكتابة: %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>تعذّرت كتابة الملف %1
الخطأ: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>الملف [%1] مقفل.
أغلق التطبيق الذي يقفل هذا الملف ثم أعد المحاولة.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>تغيّر الملف %1 في خزنته منذ فتحه، لذلك لم يحلّ تعديلك محل تلك النسخة: يُحفظ بجانبها باسم %2.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>تغيّر الملف %1 في خزنته منذ فتحه، وتعذر حفظ تعديلك بجانبه (%2). يبقى تعديلك في هذه النسخة.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>لم يعد الملف %1 في خزنة مفتوحة؛ لم يُحفظ التغيير.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>تعذّر حفظ الخزنة %1 (الخطأ %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>التغييرات التي تركها تشغيل سابق في الملفات المفتوحة أُعيدت كتابتها في خزائنها:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>تعذّر حفظ آخر تغييرات %1 في الخزنة. النسخة محفوظة في %2، ولا يقرؤها أحد سواك، وستُكتب في الخزنة عند تسجيل دخولك التالي؛ ويمكنك أيضًا فتحها من هناك.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>تغيّر الملف %1 في مكان آخر منذ فتحه (استُبدل أو حُذف، ربما من برنامج آخر على الخزنة نفسها)، لذلك لم يُحفظ تغييرك فيه. يبقى تعديلك في هذه النسخة؛ وعند القفل يُحفظ في %2.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>تعذّر حفظ تغيير %1 في خزنته (%2). النسخة محفوظة؛ وستُكتب في الخزنة عند تغييرها التالي أو عند تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (خزنته غير مفتوحة)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (تعذّرت قراءة فهرس مجلده)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (تعذّر حفظ الخزنة، الخطأ %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>ترك تشغيل سابق ملفات مفتوحة في %1 تعذّر التحقق منها بحثًا عن تغييرات لم تصل إلى خزائنها بعد، إذ تعذّر إنشاء مجلد بجانبه لحفظها فيه. لم يُمسح أي منها: تبقى هناك، ولا يقرؤها أحد سواك. افتح من هناك ما لا تزال تحتاج إليه.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>مجلد %1 مشغول في خزنته، لذا ينتظر تغييرك: سيُكتب مرة أخرى فور تحرر المجلد.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>وواحد آخر</numerusform>
            <numerusform>واثنان آخران</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>تعذّرت حتى الآن كتابة التغييرات التي تركها تشغيل سابق في ملفات مفتوحة في خزناتها:
%1
وهي محفوظة هنا، ولا يقرؤها أحد سواك:
%2
افتحها من هناك، أو حرّر مساحة في القرص (أو افتح الخزنة) وسجّل الدخول مجددًا: ستُكتب في الخزنة عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>ترك تشغيل سابق ملفات مفتوحة في %1 تعذّر التحقق منها بحثًا عن تغييرات لم تصل إلى خزائنها بعد، إذ تعذّر إنشاء مجلد بجانبه لحفظها فيه. لم يُمسح أي منها: يبقى كل منها حيث هو، ولا يقرؤه أحد سواك:
%2
افتح من هناك ما لا تزال تحتاج إليه.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>تغيّرت هذه الملفات أو حُذفت في مكان آخر منذ أن فتحها تشغيل سابق، لذلك لم تُكتب التغييرات التي تركها ذلك التشغيل:
%1
التغييرات محفوظة هنا:
%2
اختر مجلدًا لحفظها فيه، أو اتركها هناك حتى تسجيل دخولك التالي.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>خزنة %1 تغيّرها نسخة أخرى من البرنامج، لذلك لم يُحفظ تغييرك فيها بعد. يبقى تعديلك في هذه النسخة ويُكتب مجددًا فور أن تغلق تلك النسخة الخزنة.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>تم تغيير هذه الملفات في خزائنها منذ أن فتحها تشغيل سابق، لذلك لم تحل التغييرات التي تركها ذلك التشغيل محلها. يُحفظ كل منها بجوار ملفه، بالاسم المذكور هنا:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>جارٍ تحديث معلومات المجلد</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يساعدك تلميح كلمة المرور على تذكّرها. اجعله واضحًا بما يكفي ليذكّرك، ومبهمًا بما يكفي كي لا يخمّن غيرك كلمة المرور منه.&lt;/p&gt;&lt;p&gt;مثال: لكلمة المرور &lt;i&gt;Rex2011!dog&lt;/i&gt; يمكن أن يكون التلميح &lt;i&gt;جرو&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>الوقت المتبقي المقدّر:    0.00 دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المتبقي المقدّر:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>الإعداد</translation>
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
        <translation>&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي لبرنامج VYN Keepwell&lt;/h3&gt;
&lt;p&gt;هذه الاتفاقية مبرمة بينك وبين VYN Security BV، الجهة المصنّعة لبرنامج VYN Keepwell (البرنامج). بتثبيت البرنامج أو استخدامه فإنك توافق عليها. إذا لم توافق عليها، فلا تثبّت البرنامج ولا تستخدمه.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. الترخيص.&lt;/b&gt; يجوز لك تثبيت البرنامج واستخدامه على الحواسيب وذواكر USB التي تملكها أو تتحكم فيها، لملفاتك الخاصة.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. كلمة المرور.&lt;/b&gt; يحفظ البرنامج ملفاتك مشفّرة بمفتاح مشتق من كلمة المرور. لا تُخزَّن كلمة المرور في أي مكان ولا يمكن استعادتها: إذا فقدتها فلن يتمكن أحد من فتح الملفات الموجودة في خزائنك، لا أنت ولا الجهة المصنّعة.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. القيود.&lt;/b&gt; لا يجوز لك بيع البرنامج أو تأجيره أو إعارته، ولا إزالة إشعاراته.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. النسخ الاحتياطية.&lt;/b&gt; احتفظ بنسخ احتياطية من الملفات المهمة لك. فوسائط التخزين تتعطل وذواكر USB تضيع.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. إخلاء من الضمان.&lt;/b&gt; يُقدَّم البرنامج كما هو دون أي ضمان من أي نوع. وفي الحدود التي يسمح بها القانون، لا تتحمل الجهة المصنّعة أي مسؤولية عن فقدان البيانات أو أي ضرر آخر ينشأ عن استخدامه.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. التحديثات.&lt;/b&gt; قد يستعلم البرنامج عن وجود إصدار أحدث. ولا يرسل أي ملفات أو كلمات مرور.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>التثبيت على هذا الحاسوب</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>اسم المضيف:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>التثبيت على ذاكرة USB هذه</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>اختر محرك USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة المرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>جارٍ نسخ VYN Keepwell إلى ذاكرة USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>اكتمل الإعداد</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>الخطوة السابقة</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>الخطوة التالية</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>توجد خزنة على حاسوبك بالفعل. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة على ذاكرة USB بالفعل. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>لم يُعثر على ملف فهرس لهذه الخزنة. يرجى تشغيل الإصلاح!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>لا يمكن استخدام الخزنة في %1: تتعذّر قراءة ملف إصدارها.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>لا يمكن استخدام الخزنة في %1: اسمها غير صالح.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>تعذّرت كتابة بنية الخزنة في &quot;%1&quot;. تأكد من أنك تستطيع الكتابة في هذا المجلد ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>تعذّر حفظ قائمة الخزائن. تحقق من المجلد ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>يجب أن تتكوّن كلمة المرور من ستة أحرف على الأقل. تأكد من إدخالها بشكل صحيح.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>كلمتا المرور غير متطابقتين. تأكد من إدخال كلتيهما بشكل صحيح.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>تعذّرت كتابة هذه الملفات على ذاكرة USB:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>تعذّر نسخ VYN Keepwell إلى محرك الأقراص المحمول.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>لا تحتوي الحزمة المنزّلة على أي برنامج لمحرك الأقراص المحمول.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>لا يوجد محرك أقراص USB محمول موصول: قم بتوصيل واحد للتثبيت عليه.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>تم بناء هذه النسخة من VYN Keepwell بدون مفتاح تحديث: لا يمكن نسخ البرنامج نفسه إلى محرك الأقراص المحمول، بل خزنتك وإعداداتك فقط.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>لا يمكن استخدام الخزنة في %1: ملفها %2 تالف. تُركت الخزنة كما هي. بعد انتهاء الإعداد، استعدها من نسخة احتياطية باستخدام استعادة بيانات الخزائن.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>خزنتك وإعداداتك موجودة على محرك الأقراص المحمول. اضغط التالي لإنهاء الإعداد بدون البرنامج، أو رجوع لمحاولة النسخ مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>تعذّرت قراءة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>فشلت المزامنة: الشريك غير موجود</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>تم تخطي %1: المجلد فارغ، لكنه كان يحتوي على ملفات عند آخر مزامنة</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>تم تخطي %1: مجلد الخزنة مفقود</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>تُرك %1 كما هو: رابط يقود إلى خارج المجلد أو إلى لا مكان أو إلى مجلد أعلى منه</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>تعذّرت قراءة المجلد %1</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>فشلت المزامنة: الخزنة %1 غير محمّلة</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>فشلت المزامنة: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>تعذّرت قراءة قائمة شركاء المزامنة</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>لم يُحدَّد أي شريك مزامنة.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>تم تخطي %1: تتعذّر قراءة مجلد الخزنة</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>تم تخطي %1: لا يمكن استخدام الاسم على القرص</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>تعذّر نسخ %1: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>أُزيلت %1 نسخ غير مكتملة خلّفتها مزامنة سابقة في %2</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>تم تخطي %1: تغيّر أثناء نسخه؛ ستنسخه المزامنة التالية</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>تم تخطي %1: إنه رابط وليس مجلدًا، لذلك لم يُكتب فيه أي شيء من الخزنة. أزل شريك المزامنة هذا من خصائص الخزنة واختر المجلد نفسه.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>المستخدم رقم %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>تم تخطي %1: هذا المجلد يخص %2 وليس أنت، لذلك لم يُكتب فيه أي شيء من الخزنة. أزل شريك المزامنة هذا من خصائص الخزنة واختر مجلدًا خاصًا بك.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>تُرك %1 كما هو: لا تستطيع الخزنة حفظ هذا الاسم (يحتوي على أحد \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>إنه مجلد الخزنة %1 أو يقع داخله أو يحتويه</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>إنه مجلد إعدادات البرنامج</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>تم تخطي %1: %2، لذلك لم يُكتب فيه أي شيء من الخزنة. أزل شريك المزامنة هذا من خصائص الخزنة واختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>تم تخطي %1: لم يُؤكَّد هذا المجلد للمزامنة على هذا الحاسوب، لذلك لم يُكتب فيه أي شيء من الخزنة. أكّده عندما تسأل المزامنة التالية.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>تم تخطي %1: المجلد المختار لشريك المزامنة هذا على هذا الحاسوب هو %2 وليس هذا، لذلك لم يُكتب فيه أي شيء من الخزنة. ربما غيّر شخص يستطيع الكتابة في مجلد الخزنة قائمة الشركاء: أزل شريك المزامنة هذا من خصائص الخزنة وأضف المجلد الذي تريده من جديد.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>لم تُكتب حالة المزامنة: تعذّر حفظ الخزنة: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>تعذّرت كتابة ملف حالة المزامنة: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>تم نسخ %1 مرة أخرى: حُذف من القرص لكنه عُدّل في الخزنة منذ آخر مزامنة</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>تم نسخ %1 مرة أخرى: حُذف مجلده من القرص، لكنه أُضيف أو عُدّل في الخزنة منذ آخر مزامنة</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>تم نسخ %1 مرة أخرى: حُذف من الخزنة لكنه عُدّل على القرص منذ آخر مزامنة</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>تم نسخ %1 مرة أخرى: حُذف مجلده من الخزنة، لكنه أُضيف أو عُدّل على القرص منذ آخر مزامنة</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>عُدّل %1 في الجانبين: يحتوي على نسخة الخزنة، وحُفظت نسخة القرص باسم %2</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>عُدّل %1 في الجانبين: يحتوي على نسخة القرص، وحُفظت نسخة الخزنة باسم %2</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>تُرك كما هو %1: ليس ملفًا ولا مجلدًا، وهذا كل ما تحفظه الخزنة</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>مساره لا يبدأ من المجلد الجذر (/)</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>إنه المجلد %1 الذي تُعرض فيه الخزائن كمجلدات، أو يقع داخله أو يحتويه</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>إنه مجلدك الخاص.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>إنه على محرك لا يحفظ المالكين: يستطيع كل من يحوز المحرك قراءته.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>لا يستطيع أي حساب آخر على هذا الحاسوب قراءته.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>رقم %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>إلى جانبك، يستطيع أعضاء المجموعة %1 قراءته.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>إلى جانبك، يستطيع أعضاء المجموعة %1 قراءته: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>تم تخطي %1: يستطيع كل حساب على هذا الحاسوب قراءة هذا المجلد، ولم يُؤكَّد للمزامنة على هذا الحاسوب، لذلك لم يُكتب فيه أي شيء من الخزنة. إذا أردت ملفات الخزنة هناك دون تشفير، فأزل شريك المزامنة هذا من خصائص الخزنة وأضف المجلد مرة أخرى.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>لم تتم المزامنة %1: تختلف هذه الأسماء في حالة الأحرف فقط، ولا يستطيع الخزنة التمييز بينها. أعد تسمية الجميع عدا واحدًا.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>تعذرت إعادة تسمية %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>تعذرت إعادة تسمية %1 للاحتفاظ به بجانب ما حل محله: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>تم استبدال %1 بملف في %2: يُحتفظ بالمجلد باسم %3 حتى تتم الإجابة على حذفه</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>تم استبدال %1 بمجلد في %2: يُحتفظ بالملف باسم %3 حتى تتم الإجابة على حذفه</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>استعاد %1 اسمه: انقطعت مزامنة سابقة أثناء إعادة تسميته</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>تُرك %1 كما هو: انقطعت مزامنة أثناء إعادة تسمية عنصر في هذا المجلد، وتركت ذلك العنصر تحت الاسم المخفي %2. أعد إليه اسمه، ثم زامن مرة أخرى.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>لم تتم مزامنة %1 و%2: أعاد الجانبان تسميته بشكل مختلف: اختر اسمًا واحدًا.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدّم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>جارٍ مزامنة الخزنة %1 من %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>لم تتم مزامنة أي عنصر</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>انتهت المزامنة مع وجود أخطاء.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>تعذّر حذف %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - تأكيد حذف الملف</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيُحذف الملف المذكور أدناه نهائيًا. هل تريد المتابعة؟
لن تتمكن من استعادة هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكّر اختياري ولا تسأل مرة أخرى</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>لم يُحذف %1: مساره يمر عبر رابط أو يخرج من المجلد المتزامن</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>حيث عُدّل ملف في الجانبين، أو عُدّل في جانب وحُذف في الآخر، حُفظت النسختان كلتاهما: تذكر القائمة كل ملف والنسخة المحفوظة بجانبه.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>انتهت المزامنة مع وجود تعارضات.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>تعذّر حفظ الإجابة «عدم الحذف»: ستسأل المزامنة التالية مرة أخرى</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>لم يتم، وستحاول المزامنة التالية مرة أخرى:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>و%1 أخرى، مدرجة في النافذة</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - حالة مزامنة الخزنة %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>قيد التنفيذ</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>عناصر ستُنسخ من الخزنة إلى القرص:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>عناصر ستُنسخ من القرص إلى الخزنة:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>عناصر ستُحذف من القرص:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>عناصر ستُحذف من الخزنة:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>الخزنة متزامنة</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>كتب برنامجان %1: تحتفظ النسخة الأحدث بالاسم، وتُحفظ النسخة الأقدم بجانبها باسم %2.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>عناصر كانت تشير إلى البيانات المخزنة نفسها التي يشير إليها عنصر آخر في الخزنة، بعد انهيار سابق: %1. يُحتفظ بكليهما، ولكل منهما الآن نسخة خاصة به.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>عناصر تشير إلى البيانات المخزنة نفسها التي يشير إليها عنصر آخر في الخزنة، بعد انهيار سابق: %1. يُحتفظ بكليهما؛ والتغيير عبر أحدهما يظهر في الآخر. انسخ مثل هذا الملف لتكون له بياناته الخاصة.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>إظهار النص</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>مستوى الأمان</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالٍ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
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
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>VynFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>المسار الكامل:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>إصدار الخزنة:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>شركاء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>الإصدارات</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>تمكين الإصدارات</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>الاحتفاظ بـ</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>إصدارات</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>تعيين عدد الإصدارات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>اختر مجلدًا للمزامنة معه:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>تعذّرت إضافة شريك المزامنة.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>تعذّرت إزالة شريك المزامنة.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>أدخل كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>تعذّر تعيين كلمة مرور الخزنة.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>هل تريد ترقية الخزنة إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>تعذّرت ترقية الخزنة.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدّم الإصلاح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>بدء إصلاح ملف الفهرس</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>أُلغي: لن تُفحص الملفات المخزنة المتبقية</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>الإدخالات المحذوفة: %1، العناصر المستعادة: %2، المجلدات المنشأة: %3، الملفات المتخطاة: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>تعذّر حفظ الفهرس المُصلَح. التغييرات محفوظة في الذاكرة وستُحفظ لاحقًا.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>لا توجد خزنة لإصلاحها.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>مجلد الخزنة %1 مفقود أو فارغ أو تتعذّر قراءته: لم يُصلَح شيء.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>الخزنة غير محمّلة وفهرسها موجود: سجّل الدخول إلى الخزنة قبل إصلاحها.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>تعذّر حفظ آخر تغييرات الخزنة: لم يُصلَح شيء.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>إنه رابط</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>لا يقع في المكان الذي يدل عليه اسمه</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>أُعيدت كتابة فهرس المجلد %1</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>حُذف الإدخال %1: ملفه المخزّن مفقود</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>تتعذّر قراءة ترويسته</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>اسمه المخزّن %1 ليس مسارًا آمنًا</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>تتعذّر قراءة فهرس مجلده %1</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>يمر مسار مجلده %1 عبر ملف</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>أُنشئ المجلد %1</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>استُعيد %1</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>استُعيد %1 باسم %2: الاسم مستخدم</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>يوجد مجلد آخر بالمسار %1</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>يحمل ملف اسم المجلد %1</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>أُنشئ المجلد %1 من فهرسه</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>تم تخطي %1: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>أُغلقت الخزنة أثناء الإصلاح؛ ويُحتفظ بما أُصلح حتى ذلك الحين.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>انتهى الإصلاح، لكن لم يتم تخطي أي ملف مخزن (%n): %1</numerusform>
            <numerusform>انتهى الإصلاح، لكن تم تخطي ملف مخزن واحد: %1</numerusform>
            <numerusform>انتهى الإصلاح، لكن تم تخطي ملفين مخزنين: %1</numerusform>
            <numerusform>انتهى الإصلاح، لكن تم تخطي %n ملفات مخزنة: %1</numerusform>
            <numerusform>انتهى الإصلاح، لكن تم تخطي %n ملفًا مخزنًا: %1</numerusform>
            <numerusform>انتهى الإصلاح، لكن تم تخطي %n ملف مخزن: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>لا يمكن فتح فهرس الخزنة ولا الملفات المخزنة بمفتاح هذه الخزنة: لم يتم إصلاح أي شيء.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>لا يمكن وضع الفهرس التالف %1 جانبًا: لم يتم إصلاح أي شيء.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>لا يمكن قراءة الفهرس %1: وُضع جانبًا باسم %2، وأُعيد بناؤه من الملفات المخزنة</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>تمت إزالة الفهرس القديم للمجلد %1</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>بياناته المخزنة مقطوعة (%1 من %2 بايت)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>لا يمكن إعادة كتابة ملف الإصدار التالف %1: لم يُصلح أي شيء.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>كان ملف الإصدار %1 مفقودًا: أعيدت كتابته</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>ملف الإصدار %1 تالف: نُقل جانبًا باسم %2 وأعيدت كتابته</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>تعذرت إعادة كتابة ملف المفاتيح التالف</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>لا يمكن قراءة ملف المفاتيح %1: نُقل جانبًا باسم %2 وأعيدت كتابته بمفتاح الخزنة</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>اكتمل الإصلاح، لكن بعض التغييرات التي أُجريت على الخزنة بعد %1 فُقدت مع سجلها التالف وتعذرت استعادتها.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>لا يمكن مزامنة %1 مع الخزنة: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>و%n أخرى، كل منها مذكور أعلاه</numerusform>
            <numerusform>وملف آخر، مذكور أعلاه</numerusform>
            <numerusform>وملفان آخران، كل منهما مذكور أعلاه</numerusform>
            <numerusform>و%n ملفات أخرى، كل منها مذكور أعلاه</numerusform>
            <numerusform>و%n ملفًا آخر، كل منها مذكور أعلاه</numerusform>
            <numerusform>و%n ملف آخر، كل منها مذكور أعلاه</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>بياناته المخزنة أطول من سجله (%1 من %2 بايت)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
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
        <translation>&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي لبرنامج VYN Keepwell&lt;/h3&gt;
&lt;p&gt;هذه الاتفاقية مبرمة بينك وبين VYN Security BV (الجهة المصنّعة) وتشمل برنامج VYN Keepwell وتحديثاته ووثائقه (البرنامج). بتحديد المربع أدناه والمتابعة فإنك توافق عليها.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. الترخيص.&lt;/b&gt; تمنحك الجهة المصنّعة ترخيصًا شخصيًا غير حصري وغير قابل للنقل لتثبيت البرنامج واستخدامه على الحواسيب وذواكر USB التي تملكها أو تتحكم فيها.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. بياناتك.&lt;/b&gt; يشفّر البرنامج ملفاتك بمفاتيح مشتقة من كلمة المرور. لا تتلقى الجهة المصنّعة أبدًا كلمة المرور أو المفاتيح، ولا يمكنها استعادة الملفات إذا فُقدت كلمة المرور. احفظ كلمة المرور ونسخك الاحتياطية في مكان آمن.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. القيود.&lt;/b&gt; لا يجوز لك تأجير البرنامج أو إيجاره أو منح تراخيص فرعية له، ولا إزالة إشعاراته. بعض أجزاء البرنامج مكونات مفتوحة المصدر بتراخيصها الخاصة المدرجة معه؛ ولا يحدّ شيء هنا من حقوقك بموجب تلك التراخيص.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. التحديثات.&lt;/b&gt; قد يبحث البرنامج عن تحديثات كما هو موضح أدناه، ولا يثبّتها إلا بموافقتك.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. إخلاء من الضمان.&lt;/b&gt; يُقدَّم البرنامج كما هو دون أي ضمان، في الحدود التي يسمح بها القانون. ولا تتحمل الجهة المصنّعة مسؤولية فقدان البيانات أو أي ضرر آخر ينشأ عن استخدامه، في الحدود التي يسمح بها القانون.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. الانتهاء.&lt;/b&gt; ينتهي هذا الترخيص إذا لم تلتزم به؛ وعليك حينها إزالة البرنامج.&lt;/p&gt;
&lt;p&gt;أسئلة: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. الخصوصية: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي القياسية&lt;/h3&gt;&lt;p&gt;الاتفاقية القياسية لعائلة منتجات VYN Security. تسري عندما لا يأتي المنتج باتفاقية خاصة به.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;البحث الدوري عن التحديثات:&lt;/h4&gt;
&lt;p&gt;يتصل هذا التطبيق دوريًا بخادم على الإنترنت للعثور على تحديثات البرنامج وجلبها.&lt;/p&gt;
&lt;p&gt;يمكن إيقاف هذا السلوك في مربع حوار البحث عن التحديثات.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;يتضمن هذا المنتج برامج طوّرها OpenSSL Project للاستخدام في OpenSSL Toolkit (https://www.openssl.org/). يخضع OpenSSL 3 لترخيص Apache License، الإصدار 2.0 (بنصه الإنجليزي الأصلي):&lt;/p&gt;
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
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>اتفاقية ترخيص المستخدم النهائي</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>يرجى قراءة اتفاقية الترخيص التالية بعناية</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;اتفاقية ترخيص المستخدم النهائي لذاكرة USB&lt;/h3&gt;
&lt;p&gt;هذه الاتفاقية مبرمة بينك وبين الجهة المصنّعة لذاكرة USB (مصنّع المحرك) وتشمل البرنامج والأجهزة التي يوفرها. بتحديد المربع أدناه فإنك توافق عليها.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. الاستخدام.&lt;/b&gt; يجوز لك استخدام البرنامج المرفق بذواكر USB من مصنّع المحرك مع تلك الذواكر، على حواسيب تملكها أو تتحكم فيها.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. إخلاء من الضمان.&lt;/b&gt; يُقدَّم البرنامج كما هو في الحدود التي يسمح بها القانون؛ ولا يتأثر ضمان مصنّع المحرك للجهاز نفسه.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. الخصوصية.&lt;/b&gt; يوضح بيان الخصوصية لمصنّع المحرك كيفية تعامله مع البيانات الشخصية.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>قرأت اتفاقية الترخيص و&lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;بيان الخصوصية&lt;/a&gt; وأوافق عليهما</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VYN Keepwell لذواكر USB&lt;/h3&gt;
&lt;p&gt;تمنح VYN Security BV مستخدمي ذواكر USB من مصنّع المحرك ترخيصًا لاستخدام VYN Keepwell المرفق بتلك الذواكر، وفقًا لاتفاقية مصنّع المحرك أعلاه. لا تغادر كلمة المرور والمفاتيح حاسوبك أو ذاكرتك أبدًا.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها في الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها في الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>انقر زر &quot;إضافة ملفات&quot; لتصفح الملفات وإضافتها</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم النسخ الاحتياطي لحماية بياناتك من الضياع</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
