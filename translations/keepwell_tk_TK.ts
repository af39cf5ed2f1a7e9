<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK">
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Mevcut kasayı ekle</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Eşitleme ortağı ekle</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kasa verilerini yedekle</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kasayı yedekle</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kasa bağlantısını kes</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Çevrimiçi destek...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Klasöre taşı...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Kasalarım</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Yeni flash sürücü</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Yeni kasa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>Dosya yöneticisinde aç</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Klasörü kaldır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kasa verilerini geri yükle</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Dosyaları şuraya kaydet</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Önceki sürümleri göster</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Eşitleme durumu</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil seçin]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Günlük kaydı etkin. Günlük dosyası burada oluşturulacak:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>&quot;%1&quot; kasası kaydedilemedi.</translation>
    </message>
</context>
</TS>
