<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR">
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
</context>
</TS>
