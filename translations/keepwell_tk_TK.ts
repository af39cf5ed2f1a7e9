<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Yazılım Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Telif hakkı &amp;copy; 2019 VYN Security BV. Tüm hakları saklıdır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kasa ekle</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>Kasa önce kaydedilemedi; yedek diskte bulunanları içeriyor.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>Kasa anahtarı yedeğe mühürlenemedi.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>Yedeğin %1 klasörü okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>Yedek bir bağlantı içeriyor, %1; geri yükleme bağlantıları asla izlemez.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>Yedek, ne dosya ne de klasör olan %1 öğesini içeriyor.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>%1 yedek klasörü okunamıyor: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>%1 konumunun boş alanı okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>Bu yedeği geri yüklemek %1 gerektiriyor, ancak kasanın sürücüsünde yalnızca %2 boş.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>%1 öğesinin kayıtlı verisi eksik.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>%1 öğesinin kayıtlı verisi bir dosya değil.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>%1 öğesinin kayıtlı verisi başlığını içeremeyecek kadar kısa.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>%1 öğesinin kayıtlı verisi kaydında yazandan kısa.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>%1 öğesinin kayıtlı verisinin başlığı hasarlı.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>%1 klasör dizini okunamıyor.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>saklanan verisi bir bağlantı</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>saklanan verisi bir klasör</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>saklanan verisi ne bir dosya ne de bir klasör</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1 kopyalanamadı: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>kasanın %1 dosyası</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>kasanın hiçbir klasörünün adlandırmadığı bir klasör dizini</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>kasanın hiçbir dosyasının adlandırmadığı saklanan veriler</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>%1 klasör dizini</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>%1 dosyasının önceki bir sürümü</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>Kasadaki değişiklikler yedeklemenin sonu için durmadı. Kasa daha az meşgulken yeniden deneyin.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>Kasanın son değişiklikleri günlüğüne yazılamadı, bu yüzden yedekleme onları alamadı. Kasanın sürücüsünde yer açın ve yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Geçerli boyut</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Son yedek</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tüm seçimi kaldır</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>%1 yedeği eksik.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>%1 yedeklemesi başarısız oldu: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>Kasa artık mevcut değil.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geçerli parolanızı girin:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Yeni parolanızı girin:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Yeni parolanızı yeniden girin:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola ipucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>İyi bir ipucu, parolanızı başkasına söylemeden size hatırlatır. Parolayla yalnızca sizin bağdaştırabileceğiniz bir şey yazın.

Örneğin &quot;Rover#2009&quot; parolası için ipucu &quot;ilk köpeğim ve onu aldığımız yıl&quot; olabilir.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6&apos;dan fazla karakter kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soruyu bir daha sorma.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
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
        <translation>%1 baglanyşyk ýa-da onuň ikinji ady bar, şonuň üçin ol başga bir faýla eltip biler.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1 adaty faýl däl (ol ýerde FIFO, enjam ýa-da bukja dur).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 başga bir hasaba degişli.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 açylyp bilinmeýär: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>%1 klasörü oluşturulamadı (%2). Ev klasörünüze yazabildiğinizden emin olun, ardından kilitleyip yeniden oturum açın.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1 bir bağlantıdır, size ait bir klasör değildir.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 başka bir hesaba ait.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1 size ait bir klasör değil.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>Onu başka yere taşıyın veya kaldırın, ardından kilitleyip yeniden oturum açın: kasalar o zaman orada gösterilir.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>Kimlik bilgileri yalnızca https üzerinden gönderilir</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Uzak sunucuyla bağlantı zaman aşımına uğradı</translation>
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
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>[%1] belgesini açacak varsayılan uygulama belirtilmemiş</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 açılamadı.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir ya da özgün kasa dosyası elle silinmiş olabilir. Hata: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>Şu öğeler kopyalanamadı veya taşınamadı: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1 kopyalanamaz veya kesilemez: yolunda &quot;|&quot; karakteri var.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1 zaten &apos;%2&apos; adlı bir dosya içeriyor. Var olan dosyayı değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Seçili dosya şifrelenemiyor. USB belleğin dosya sistemindeki bir kısıtlama ya da sürücünün dolu olması buna yol açmış olabilir.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Klasör zaten &apos;%1&apos; dosyasını içeriyor. Var olan dosyayı değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Buraya dosya eklenemez.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrelenecek dosyaları seçin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Dosyaların çıkarılacağı klasörü seçin:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 seçili öğelerin bazılarını çıkaramıyor.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 belirtilen yolda klasör oluşturamıyor.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Seçili dosyalar şuraya çıkarıldı: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>%1 klasörü kendi içine kopyalanamaz veya taşınamaz.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>Yeni klasör için bir ad girin:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>Yeni bir ad girin:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] adlı kasayı silmeyi seçtiniz. Bu kasadaki tüm dosyalar da silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçili öğeleri gerçekten silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Buraya klasör oluşturamazsınız.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 klasör adı her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Bu adda bir klasör zaten var. Başka bir klasör adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Seçili klasörü gerçekten kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Seçili öğe bir klasör değil.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Dosya uzantısı değişecek. Adını gerçekten değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Bu adda bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Kayıt</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Uygulama dosyayı yeniden adlandıramıyor</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolanız yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>En fazla oturum açma denemesi sayısını (10) aştınız. Yeniden denemeden önce 1 dakika beklemelisiniz.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Kasa listesi dosyası okunamadı (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>USB belleğinizdeki kasa bulunamadı. Yeni bir kasa oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Program devam edemez.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Nasıl kullanılır</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parola ipucu</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir ya da özgün kasa dosyası elle silinmiş olabilir.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kasayı yükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Kasanın konumuna erişilebiliyor ancak kasa yüklenemedi. Kasayı onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Seçenekler</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>Seçenekler şimdi uygulanıyor ancak ayar dosyasına kaydedilemedi; program kapanınca kaybolacaklar.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Parolayı değiştir</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Parola değiştirilemedi.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>Parola değiştirildi ancak şu kasaların anahtar dosyaları güncellenemedi: %1. Yeniden eklendiklerinde hâlâ eski parolayla açılırlar.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Parolanız değiştirildi.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolanızın süresi doldu. En yüksek güvenlik için parolanızı sık sık değiştirmeniz önerilir. Şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Arama dizini oluşturulana kadar lütfen bekleyin...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Hakkında</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Kasa listesi kaydedilemedi.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, kasa koruması: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>Diskte %2 alanın %1 kadarı boş (%%3 kullanılıyor)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Klasör özellikleri</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kasa özellikleri</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Yeni kasa için bir konum seçin:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>Seçili klasörde zaten bir kasa var. Açmak için Var olan kasayı ekle&apos;yi kullanın.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Bu adda bir kasa zaten var. Başka bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot; içine kasa yapısı yazılamıyor. Bu klasöre yazabildiğinizden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Var olan kasalarınızın klasörünü seçin:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Seçili klasörde kasa yok.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - Bu adda bir kasa zaten var. Başka bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Aynı adda bir kasa zaten var.
Lütfen yeni bir ad girin</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu kasa eklenemiyor. Hata: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyip bir parola girin</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Seçili kasayı gerçekten kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Seçili öğe bir kasa değil.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Yeni kasa oluştur</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Var olan kasayı ekle</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>Kasalarınız &quot;Kasalarım&quot; içinde klasör olarak gösterilemiyor; bu pencerede yine açılırlar.

Nedeni: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kasa hasarlı!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Kasada hasar bulundu. Kasayı şimdi onarmayı denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Şimdi kurtar</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Daha sonra kurtar</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Sahipsiz dosyaları kaldır</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Kullanılan USB sürücü çıkarıldığı için %1 devam edemiyor. %1 uygulamasından çıkmak için Tamam&apos;a tıklayın</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Dosya silmeyi onayla</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncellemeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni sürüm var</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Güncelleme yapılandırması</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Güncelleme indiriliyor...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>Paketin adresi bir https adresi değil.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>Paketin adresi geçerli bir dosya belirtmiyor.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>İndirme başarısız: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>Paket dosyası kayboldu.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>Sunucu https olmayan bir adrese yönlendirdi: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>Sunucu çok fazla yönlendirme yaptı.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>İndirilen paket doğrulanamadı.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Yükleme başarısız oldu.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uygulama güncellenemedi.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Uygulama şimdi güncellemeyi uygulayıp yeniden başlayacak.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>Güncelleyici izinleri ayarlayamadı.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>Güncelleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Eşitlenecek dosyaların listesi alınıyor...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Bu klasörün eşitleneceği klasörü seçin:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Kasanızda veri olmadığından yedeklenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 kasası yok.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Yedekleme konumunda hiç yedek dosyası yok</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>Günlük kaydı etkin, ancak günlük dosyası burada oluşturulamıyor:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>Program, devam eden yedekleme veya geri yükleme biter bitmez kilitlenecek.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>VYN Keepwell&apos;in bu kopyası güncelleme anahtarı olmadan derlendi, bu yüzden indirilen bir paketi doğrulayamaz. Güncellemeler ve taşınabilir kopyalar bu kopyada kullanılamaz.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>%1 kasasının dizini hasarlı ve okunamıyor, bu yüzden kasa açılamıyor. Şimdi onarmak ister misiniz? Hasarlı dizin kasanın dosyalarının yanında saklanır.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>%1 dosyası kaydedilmedi: kasadaki saklanan verileri kısalmış ya da hasarlı ve tamamı okunamıyor. Bu dosya için hiçbir şey yazılmadı. Dosyanın tamamını geri almak için kasayı bir yedekten geri yükleyin.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Kasa listesi okunamadı: liste hasarlı. %1 olarak kenara ayrıldı ve yerine boş bir liste kondu. Kasalarınızın kendisine dokunulmadı: her birini Mevcut kasayı ekle ile yeniden ekleyin.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>Bu kasanın anahtar dosyası %1 hasarlı ve okunamıyor, bu yüzden burada hiçbir parola kasayı açmıyor. Kasayı Kasa verilerini geri yükle ile bir yedekten geri yükleyin ya da kasanın hâlâ listelendiği ve açıldığı yerde Özellikler&apos;inde Kasayı onar&apos;ı çalıştırın: onarım anahtar dosyasını yeniden yazar.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>Kasa bu parolayla açılmıyor. Parola doğruysa kasanın anahtar dosyası %1 hasarlı olabilir: kasayı bir yedekten geri yükleyin ya da hâlâ listelendiği yerde onarın. Yeniden denemek ister misiniz?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>%2 kasasının %1 klasörü hasarlı: dizini okunamıyor, bu yüzden dosyaları gösterilmiyor. Kasayı şimdi onarmayı denemek ister misiniz?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>%1 kasasının sürüm dosyası hasarlı, bu yüzden kasa açılamıyor. Şimdi onarmak ister misiniz? Onarım dosyayı kasanın dizininden yeniden yazar; hasarlı dosya kasanın dosyalarının yanında saklanır.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>%1 kasasının dizini eksik, bu yüzden kasa açılamıyor. Şimdi onarmak ister misiniz? Onarım dizini kasada saklanan dosyalardan yeniden oluşturur.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>%1 kasasında %2 sonrasında yapılan değişikliklerin tümü geri okunamadı: kasanın günlüğü hasarlı. Hasarlı bölümden önceki değişiklikler korundu; sonrakiler kayboldu. O zamandan beri değiştirdiğiniz dosyaları kontrol edin. Hasarlı günlük kasanın dosyalarının yanında saklanır.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>VYN Keepwell bir flash bellekten çalışırken kullanılamaz.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>Kullanılamaz: VYN Keepwell&apos;in bu kopyası güncelleme anahtarı olmadan derlendi, bu yüzden programın doğrulanmış bir kopyasını flash belleğe koyamaz.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>Hazırlamak için bir USB flash bellek takın.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>Eşitlemenin durması bekleniyor...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>%1 içindeki kasa kullanılamıyor: %2 dosyası hasarlı. Klasör olduğu gibi bırakıldı. Kasayı Kasa verilerini geri yükle ile bir yedekten geri yükleyin.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Kasa listesi %1 hasarlı: okunamıyor ve parolanız onunla doğrulanamıyor. Listeyi bir kenara ayırıp boş bir listeyle başlayabilirsiniz. Ardından yazacağınız parola oturum açma parolanız olur ve kasalarınızı, her kasanın kendi parolasını denetleyen Mevcut kasayı ekle ile yeniden eklersiniz.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>Boş bir listeyle başla</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>Parolayı bir kez daha yazın. Oturum açma parolanız olacak:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>%1 klasörü okunamıyor (izin reddedildi). Sahibinden erişim isteyin ya da başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>İki parola aynı değil. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1 başka bir hesaba ait.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>Diğer hesaplar %1 öğesini değiştirebilir.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1 bir bağlantı ya da sıradan bir dosya veya klasör değil.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>%1 içindeki ayarlar kullanılmıyor: %2

Bunun yerine kendi ayarlar klasörünüz kullanılıyor:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>onuň adynda ähli platformalarda rugsat berilmeýän nyşan bar (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>onuň ady diskiň rugsat berýäninden uzyn (255 baýt)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>onuň bukja indeksi zaýalanan we okalyp bilinmeýär; kasany abatlaň (Kasa özellikleri, &quot;Kasayı onar&quot;)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>Bu saýlanan elementler %1 ýerine ýazdyrylmady:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>Bukja saýlaň...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Soňra</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>Üýtgeşmeleri şu ýerde saklaň</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi tamamlanmazdan öň kesildi. Kasa dikeldilmezden öňki ýaly galdyryldy; henizem isleseňiz, ony täzeden dikeldiň.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi kesildi. Dikeldilmezden öňki kasa %2 içinde saklanýar.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi kesildi we dikeldilen nusga doly däl. Kasa dikeldilmezden öňki ýagdaýyna gaýtaryldy.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi kesildi we dikeldilen nusga doly däl. Dikeldilmezden öňki kasa %2 içinde saklanýar.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi dikeldilen nusga kasanyň ornuny eýeläninden soň kesildi. Dikeldiş tamamlandy: kasada ätiýaçlyk nusganyň maglumatlary bar.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi dikeldilen nusga kasanyň ornuny eýeläninden soň kesildi. Dikeldiş tamamlandy, emma kasanyň köne bukjasy %2 aýrylyp bilinmedi: kasany barlanyňyzdan soň ony özüňiz aýryň.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>&quot;%1&quot; bukjasynda tamamlanmadyk täze kasa bar: onuň açary saklanmazdan öň döredilişi kesildi we onda hiç hili faýl ýok. Täze kasany onda täzeden döretmelimi?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>&quot;%1&quot; bukjasynda tamamlanmadyk täze kasa bar: onuň açary saklanmazdan öň döredilişi kesildi, şonuň üçin ony açyp bolmaýar. Onda hiç hili faýl ýok; kasany täzeden döretmek üçin bu bukjada Täze kasa ulanyň.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>Ady gaty uzyn. Ady iň köp 255 baýt bolup biler; ýönekeý latyn harplaryndan başga harplaryň her biri iki-dört baýt eýeleýär.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>%1 kasasy diňe okalýan diskde ýerleşýär, şonuň üçin onuň içinde hiç zat üýtgedip bolmaýar.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>Gulp %1 içine faýllary şifrlemegi tamamlanmazdan öň togtatdy: kasa entek girmedik faýllar goşulmady. Olary täzeden goşuň.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>Kasa diňe faýllar we bukjalar şifrlenip bilner. Şular goşulmady:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>Gulp %1 içine faýllary ýazdyrmagy tamamlanmazdan öň togtatdy: ol ýere entek ýazdyrylmadyk faýllar goşulmady. Olary täzeden ýazdyryň.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Pozulýar...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>Saklanan nusgany aç</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>Kasadaky görnüşi bilen çalyş</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>Başka bir program %1 klasörünü kaydetti ve dizini burada okunamıyor: hasarlı ya da başka bir anahtarla yazılmış. Üzerine hiçbir şey yazılmadı. Bu klasörde burada yapılan değişiklikler henüz kaydedilmedi; diğer tüm değişiklikler her zamanki gibi kaydedilir.

Klasör her kayıtta yeniden denenir. Böyle kalırsa, o klasörün değişen dosyalarını kasanın dışına kaydedin (Dosyaları şuraya kaydet) ve kasayı onarın (Kasa özellikleri, &quot;Kasayı onar&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kasayla eşitlenemez: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>&quot;%1&quot; kasasının geri yüklemesi tamamlandı, ancak kasanın eski klasörünün kaldırılması yarıda kesildi. Bu kaldırma şimdi tamamlandı; kasa yedeğin verilerini içeriyor.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>Kasa listesi %1 bulunamıyor, bu yüzden parolanız onunla doğrulanamıyor. Boş bir listeyle başlayabilirsiniz. Ardından yazacağınız parola oturum açma parolanız olur ve kasalarınızı, her kasanın kendi parolasını denetleyen Mevcut kasayı ekle ile yeniden eklersiniz.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>Yazdığınız parolayla %1 içinde boş bir kasa listesi oluşturuldu. Kasalarınızın kendisine dokunulmadı: her birini Mevcut kasayı ekle ile yeniden ekleyin.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>Bu kasalar okunamadığı için açılmadı:

%1

Her klasörün yerinde olduğunu ve onu açabildiğinizi denetleyin, ardından kilitleyip yeniden oturum açın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>Yeni kasa listesi kaydedildi, ancak disk bunu doğrulayamadı.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>Bu değişikliğin tarihi ayarlara kaydedilemedi: program yeniden başlatıldığında parolanızı değiştirme hatırlatıcısı önceki değişikliğinizden itibaren sayar.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>ony okap bolmady: %1 Soňrak ony täzeden ýazdyryň.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>Pozmak %2 elementden %1 elementden soň ýatyryldy. Galanlary öňküsi ýaly galdy.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>Bu atlar dogry UTF-8 däl (gaznadaky her at UTF-8 bolmaly), şonuň üçin goşulmady; olaryň adyny üýtgedip, täzeden goşuň:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>&quot;%1&quot; kasasının kendi klasörüne geri yüklenmesi, kasanın dosyaları taşınırken yarıda kesildi. Kasanın geri yüklemeden önceki dosyaları %2 içinde saklanıyor: kasayı denetleyin ve eksik olanları oradan geri taşıyın.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>Kasa listesi kaydedildi, ancak disk bunu doğrulayamadı.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>Başka bir program, %1 kasasında bu programla aynı öğeleri değiştirdi. Hiçbir şey kaybolmadı:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>Bir kasanyň dikeldilişi kesildi, ýöne programmanyň bu barada ýazgysyny okap bolmady (%1 hökmünde saklandy). Dikelden kasaňyz ýok bolsa, ony täzeden dikeldiň.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>&quot;%1&quot; kasasynyň %2 içine dikeldilişi tamamlandy, ýöne programma muny belläp ýetişmänkä duruzyldy. Kasada ätiýaçlyk nusganyň maglumatlary bar.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>&quot;%1&quot; kasasynyň %2 içine dikeldilişi tamamlanmazdan öň kesildi. Ondan hiç zat saklanmady; henizem isleseňiz, ony täzeden dikeldiň.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>Käbir üýtgeşmeler %1 içine goýlup bilinmedi; olar häzirki ýerinde galýar:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>Bu kasada son kaydedilmesinden bu yana yapılan değişiklikler sürücüsünde değil ve şimdi çıkarsanız kaybolabilir.

Bunları korumak için Geri&apos;yi seçin, o sürücüde yer açın ya da takılı ve yazılabilir olduğunu denetleyin, ardından yeniden Çıkış&apos;ı seçin.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>Yine de çık</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>Bu kasada son kaydedilmesinden bu yana yapılan değişiklikler sürücüsünde değil ve kaybolabilir.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>&quot;%1&quot; kasası kaydedilemiyor: %2 yazılamıyor.

Sürücünün takılı ve yazılabilir olduğunu denetleyin. Bu mümkün olur olmaz kasa kaydedilir; o zamana kadar son değişiklikleriniz yalnızca program çalıştığı sürece korunur.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 yazılamadı.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>&quot;%1&quot; kasasynyň dikeldilişi tamamlanmazdan öň kesildi. Onuň %2 içinde galdyran zady aýrylmady, sebäbi bukjanyň henizem özüniňkidigine göz ýetirip bolmady; kasa sanawyňyzda ýok. Şol bukjany barlaň, onda siziň hiç zadyňyz ýok bolsa ony aýyryň, henizem isleseňiz kasany täzeden dikeldiň.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>%1 faýly goşup bolmaýar: seýfi saklaýan %2 diski doly, ýa-da seýfiň öz üýtgeşmelerini ýazdyrmak üçin gerek bolan ýerinden az ýer galar.

Şol diskde ýer boşadyň, meselem, indi gerek däl faýllary pozup, soňra faýly täzeden goşuň.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>%1 seýf gulplananda My Vaults içindäki bukja arkaly ýazylýardy: onuň doly bardygyny barlaň.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>Sazlamalar bukjasynda bu programmanyň barlagyny götermeýän dikeltmäniň belligi bar, şonuň üçin ony bu programma ýazmadyk bolmagy mümkin (%1 hökmünde saklandy). Onuň atlandyrýan hiç zady göçürilmedi ýa-da aýrylmady. Dikelden seýfiňiz ýok bolsa, ony täzeden dikeldiň.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>%1 seýfiniň arhiw geçişi geçirildi: seýfi programmanyň başga bir nusgasy üýtgedýär.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>Täze açar sözi häzirki açar sözüňiz bilen birmeňzeş, şonuň üçin açar sözüňiz üýtgedilmedi. Başga täze açar söz giriziň.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>%1 seýfiniň sinhronlanyşy geçirildi: seýfi programmanyň başga bir nusgasy üýtgedýär.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>%1 seýfi bu kompýuterdäki %2 bukjasy bilen sinhronlanýar; bu, bu wersiýa siziň saýlan bukjalaryňyzy saklap başlamazdan öň döredilen baglanyşyk. Onuň faýllary şifrlenmezden şol ýere göçürilýär. %3

Seýfi %2 bilen sinhronlamak isleýärsiňizmi?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>Bukja täzelenmäniň bolup biljek %1 MiB-dan uly, şonuň üçin ol ýüklenmedi.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>&quot;%1&quot; bukjasy %2 seýfiniň bukjasynyň içinde ýerleşýär, şonuň üçin ol ýerde seýf döredip bolmaýar. Onuň daşyndaky bukjany saýlaň.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>Programmanyň başga bir nusgasy %1 seýfini üýtgedýär: ol nusga ýapýança, seýf bu ýerde diňe okamak üçin açyk.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>%1 seýfini bu ýerde ýene üýtgedip bolýar: programmanyň beýleki nusgasy ony ýapdy.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>%1 seýfiniň diski gulplary kabul etmeýär, şonuň üçin bu programma başga programmalaryň seýfi şol bir wagtda üýtgetmegine päsgel berip bilmeýär. Biri şeýle etse, onuň üýtgeşmeleri gapma-garşylykly nusgalar hökmünde ýanynda saklanyp bilner.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>%1 seýfi diňe okamak üçin açyk: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, onuň sözbaşysyny okap bolmaýar)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>we ýene %1</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>%1 seýfinde hiç bir indeksiň atlandyrmaýan saklanan maglumatlary bar, jemi %2: ýazyp bolmadyk ýazdyrmanyň ýa-da ýazdyrmazdan öň tamamlanan programmanyň diskde galdyran zady.

%3

Olary saklanan atlary bilen seýfe yzyna almalymy, ýa-da diskdäki ýerini yzyna almak üçin aýyrmalymy? Soňrak saýlansa, olar şol durşuna galar we indiki girişde ýene soralar.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>Yzyna al</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Aýyr</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>%2 saklanan faýlyň %1-si aýryldy; galanlary seýf tarapyndan ýene atlandyrylýar ýa-da şondan bäri üýtgedildi, we saklandy.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>Programmanyň başga bir nusgasy %1 seýfini üýtgedýär. Ol nusga ýapýança, seýf bu ýerde diňe okamak üçin açyk.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>Programmanyň başga bir nusgasy (%1 içinde, %2 bäri) %3 seýfini üýtgedýär. Ol nusga ýapýança, seýf bu ýerde diňe okamak üçin açyk.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>&quot;%1&quot; seýfi ýazdyryp bilmedik üýtgetmeleri bilen açyk, emma onuň %2 bukjasyny okap bolmaýar: %3

Bukjanyň bardygyny we ony açmaga rugsadyňyzyň bardygyny barlaň: oňa ýazyp bolan badyna üýtgetmeler ýazdyrylar. Oňa çenli programmadan çykmaň.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>&quot;%1&quot; seýfi açylyp bilinmeýär: onuň gulp faýllarynyň biri bu programmanyňky däl. %2

Ony seýfiň %3 bukjasyndan aýyryň, soňra gulplaň we täzeden giriň.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1 başlap bilmeýär: onuň gulp faýly özüniňki däl. %2

Ony aýyryň, soňra %1-i täzeden başlaň.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>Penjire gulplanan wagty seýf sanawy %1 başga faýl bilen çalşyryldy we ol faýly bir gyra goýup bolmady, şonuň üçin sanaw täzeden ýazylmady. Seýfleriňiz öňküsi ýaly açyk; ýer boşadyň ýa-da bukjany barlaň, soňra gulplaň we täzeden giriň.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>Penjire gulplanan wagty seýf sanawy %1 ýok boldy.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>Penjire gulplanan wagty seýf sanawy %1 başga faýl bilen çalşyryldy; ol faýl %2 hökmünde bir gyra goýuldy.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>Ony bu programmanyň saklaýan sanawyndan täzeden ýazyp bolmady. Seýfleriňiz öňküsi ýaly açyk; sanaw ýazdyrylýança programmadan çykmaň (gulplaň we täzeden giriň).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>Ol bu programmanyň saklaýan sanawyndan, gulplamazdan öň bolan ähli seýfleriňiz bilen täzeden ýazyldy.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>%1 kasasının kilit dosyası veya klasörü, bu program kasayı değiştirirken kaldırıldı ya da değiştirildi. Bu program kilidini yeniden alana kadar buradan ona hiçbir şey yazılmaz; daha önce kaydettikleri korunur. Başka bir program kopyası kasayı şu anda açık tutuyorsa, kasayı bunlardan birinde kapatın.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>Sazlamalar bukjasynda bu programmanyň eýýäm çözen dikeldişiniň belligi bar, diýmek kimdir biri ony yzyna goýdy (%1 hökmünde saklandy). Onuň atlandyrýan zatlaryndan hiç zat göçürilmedi ýa-da aýrylmady.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>&quot;%1&quot; kasasynyň gapdalynda ýa-da içinde dikeldişiň göçürýän bukjalary ýaly atlandyrylan bukja bar, ýöne bu programmanyň hiç bir dikeldişi ony bellemändir:

%2

Ol bolşy ýaly galdyryldy. Ony özüňiz barlaň we size gerek zat saklamaýandygyny bilenden soň aýyryň.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>&quot;%1&quot; kasası, bulunduğu sürücü dolu olduğu için kaydedilemiyor.

Bu sürücüde kasanın dışında yer açın (kasa %2 içinde), örneğin artık ihtiyacınız olmayan başka dosyaları silerek ya da taşıyarak: kasada silinen dosyalar yerlerini ancak kasa kaydedildikten sonra geri verir. Yer açılır açılmaz kasa kaydedilir; o zamana kadar son değişiklikleriniz yalnızca program çalıştığı sürece korunur.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>Bu kasada son kaydedilmesinden bu yana yapılan değişiklikler sürücüsünde değil ve güncelleme şimdi kurulursa kaybolabilir.

Bunları korumak için Geri&apos;yi seçin: güncelleme kurulmaz. O sürücüde yer açın ya da takılı ve yazılabilir olduğunu denetleyin, ardından güncellemeyi yeniden kurun.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>&quot;%1&quot; seýfiniň diski seýf açyk wagty aýryldy. Seýfe indi hiç zat ýazylmaýar, we entek ýatda saklanmadyk üýtgeşmeler bu programmada saklanýar: diski yzyna dakyň, şonda olar oňa ýazylar. Oňa çenli programmadan çykmaň.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>Parola değiştirildi. Programın başka bir kopyası bu kasalara yazdığı için anahtar dosyaları şimdilik olduğu gibi bırakıldı: %1. Bu program kasaya yeniden yazdığı anda her biri yeni parolayı izler.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>Programın önceki geri yüklemelere ilişkin notları yeni parolayla yazılamadı. Yeniden bir geri yükleme tamamlanana kadar, yarıda kesilen bir geri yükleme bir sonraki başlangıçta tamamlanmaz: notu bir kenara ayrılır ve size bildirilir, andığı hiçbir şey taşınmaz veya kaldırılmaz.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>Bu program %1 kasasına yeniden yazıyor, ancak %2 anahtar dosyası geçerli parolanıza getirilemedi: hâlâ önceki parolanızla açılıyor. Bir sonraki oturum açışınızda yeniden denenecek.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>&quot;%1&quot; kasasının yanında veya içinde, bir geri yüklemenin kenara ayırdığı klasöre verdiği adı taşıyan bir klasör var, ancak bu programın hiçbir geri yüklemesi onu kaydetmedi:

%2

Olduğu gibi bırakıldı ve içinden hiçbir şey kasaya alınmadı. Kendiniz kontrol edin ve ihtiyacınız olan hiçbir şey içermediğini öğrendiğinizde kaldırın.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>&quot;%1&quot; seýfiniň %2 bukjasy seýf açyk wagty başga bir seýfiň bukjasy bilen çalşyryldy. Oňa &quot;%1&quot; seýfinden hiç zat ýazylmaýar, we onuň entek ýatda saklanmadyk üýtgeşmeleri bu programmada saklanýar: seýfiň öz bukjasyny %2 ýerine yzyna goýuň, şonda olar oňa ýazylar. Oňa çenli programmadan çykmaň.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>&quot;%1&quot; seýfiniň %2 bukjasy seýf açyk wagty seýfiň başga bir nusgasy bilen çalşyryldy. Ol nusga hiç zat ýazylmaýar, we entek ýatda saklanmadyk üýtgeşmeler bu programmada saklanýar: seýfiň açylan bukjasyny %2 ýerine yzyna goýuň, şonda olar oňa ýazylar. Oňa çenli programmadan çykmaň.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>Başka bir program %1 kasasında bu programla aynı öğeleri değiştirdi ve şu anda kasaya o yazıyor. Burada yapılan sürümler, bu program kasaya yeniden yazana kadar yalnızca bu programda tutulur; bu yüzden o zamana kadar programdan çıkmayın:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>%1 kasasındaki bu dosyaların kayıtlı verileri, kayıtlarının söylediğini içermiyor: bu programın dışında değiştirilmiş veya kısaltılmışlar. Her dosya, kayıtlı verisinin yettiği yere kadar okunur ve kaydı korunur. Bu dosyaları bir yedekten geri yükleyin:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>%1 kasası burada yeniden değiştirilebilir: klasörü ve kilit dosyası yeniden yerinde ve bu program kilidi yeniden tutuyor.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>%1 kasası burada yeniden değiştirilebilir: kilidini artık bu program tutuyor.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>Bu program kasaya yeniden yazana kadar, burada yapılan değişiklikler yalnızca program çalıştığı sürece tutulur.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>Bu program durdurulmuşken ya da kilidini kaybetmişken programın başka bir kopyası %1 kasasını devraldı ve şimdi onu değiştiriyor. Burada yapılıp henüz kaydedilmemiş değişiklikler bu program çalıştığı sürece burada tutulur ve kasaya yeniden yazdığı anda (diğer kopya onu kapattığında) kaydedilir. O zamana kadar kasa burada salt okunur açıktır.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>%1 kasası, kilitleri birbirine ulaşmayan iki yerden kullanılıyor: programın başka bir kopyası (%2 üzerinde, %3 tarihinden beri) da onu tutuyor. Burada salt okunur açık, orada da öyle. Bu birkaç saniyede bir yeniden denetlenir: yalnızca biri onu tuttuğu anda o, kasaya yeniden yazar. Bunun için kasayı iki yerden birinde kapatın (orada oturumu kapatın).</translation>
    </message>
</context>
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
    <message>
        <source>Copying  file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>Öğeler taşınıyor...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>Öğe kopyalanıyor...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>Öğe taşınıyor...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe taşınıyor...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;, &apos;%2&apos; konumuna taşınamıyor!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne evet</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dosya başvurusunu sil</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Şifre çözülüyor...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Dosya taşınıyor...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Korunan dosyalarım</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB bellek</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Lütfen İngilizce karakterler kullanın</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Sanal klavye</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Geçerli öğe adı geçersiz.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Öğe adı yineleniyor.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Arşivde geçersiz sınıf adı.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Buraya bir kasa ekleyin</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Buraya dosya ekleyin veya klasör oluşturun</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Öğeler işleniyor...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir öğe zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;, &apos;%2&apos; konumuna taşınamadı!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;, &apos;%2&apos; konumuna kopyalanamadı!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Zayıf</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Mükemmel</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Program devam edemez.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>%1 klasörü hasarlı: dizini okunamıyor. Kasa onarılana kadar (Kasa özellikleri, &quot;Kasayı onar&quot;) içine hiçbir şey konulamaz.</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>%1 kasası silindi, ancak hasarlı klasörleri okunamadı: %2. Bunlar için saklanan dosyalar %3 içinde bırakıldı.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>Bu klasör hasarlı: dizini okunamıyor. Dosyalarını geri getirmek için kasayı onarın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>%2 içindeki &quot;%1&quot; başka bir program tarafından ve burada değiştirildi: diğer programın sürümü &quot;%1&quot; olarak, burada yapılan sürüm &quot;%3&quot; olarak tutuldu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>Burada kaldırılan %2 içindeki &quot;%1&quot; başka bir program tarafından değiştirildi: onun sürümü tutuldu.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>%2 içindeki &quot;%1&quot; klasörü başka bir program tarafından &quot;%3&quot; olarak yeniden adlandırıldı: bu ad tutuldu, burada verilen &quot;%1&quot; adı tutulmadı. İçindeki hiçbir şey kaybolmadı.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>Başka bir program da %2 içine &quot;%1&quot; adlı bir öğe kaydetti: o öğe adı korur, burada yapılan &quot;%3&quot; olarak tutuldu.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>Ulgam şu sebäbi görkezdi: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1 programmanyň gulp faýly däl (%2), şonuň üçin bu seýfiň hiç zady bu ýerde ýazylmaýar.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>baglanyşyk ýa-da adaty faýl däl</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>onuň başga atlary bar</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ol başga ulanyja degişli</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>Dosya, %1 üzerindeki programı %2 tarihinden beri sahibi olarak gösteriyor. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>Kasayı yalnızca kasa klasörünün grubundaki hesaplar paylaşabilir: programın hiçbir kopyası kasayı açık tutmadığında, dosyanın ait olduğu hesap onu kaldırabilir ve bir sonraki yükleme onu grup için yeniden oluşturur.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1 burada kullanılamıyor (%2), bu yüzden bu kasanın hiçbir şeyi buraya yazılmıyor.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>Bu birkaç saniyede bir yeniden denetlenir: taşındığı ya da kaldırıldığı anda program oraya kendi kilit dosyasını oluşturur ve kasaya yeniden yazar.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Yeni aygıt sihirbazına hoş geldiniz.

Bu sihirbaz, tek başına çalışan yeni bir USB belleği yapılandırmanızda size yol gösterecek.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell, USB belleğinizi taşınabilir yapmak için veri indiriyor ve kopyalıyor. Bu işlem birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Kurulum dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Veriler USB belleğe kopyalanıyor</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Aygıt başarıyla yapılandırıldı!

Artık sihirbazı kapatıp aygıtı çıkarabilirsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>Bu USB bellek zaten kurulu. Başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Şu dosyalar USB belleğe yazılamadı:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>Kasa listesi kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zaman aşımları</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Uygulama zaman aşımı</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Dakika olarak zaman aşımı:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = zaman aşımı kapalı</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parola süresi</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Gün olarak süre:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Dosya silme onayı</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Varsayılana döndür</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Tercih edilen şifreleme yöntemi:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Uygulama verileri</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Yedek saklama</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Otomatik yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanacak yedek sayısı:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bağlama seçenekleri</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Sık kullanılanlar klasörü</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Sürücü harfi</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu seçenek, tek bir kasanın parolasını değiştirmeye izin verir.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Ayrı kasa parolası seçeneğini etkinleştir</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Seçilirse uygulama her oturum açışınızda başlar</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Otomatik oturum açma</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>Bu düğme, oturum açma ekranında önerilen hatırlanan parolayı siler</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>hatırlanan parolayı sıfırla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>Bu sistemde kasalar bir sürücü harfiyle bağlanmaz: bu seçimle yalnızca bu pencerede açılırlar. Bir sonraki oturum açmadan itibaren geçerlidir.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>Yeni bağlama konumu bir sonraki oturum açmadan itibaren geçerlidir.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kasa verilerini yedekle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kasa ekle</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yükleme sihirbazına hoş geldiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Bu sihirbaz, verilerinizi önceki bir yedekten geri yüklemenizde size yol gösterecek.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Yedek dosyasından geri yüklenecek konumu seçip devam etmek için &apos;İleri&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yüklenecek yedeği seçip devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seçili yedeğin şifreleme anahtarı yok. &lt;/p&gt;&lt;p&gt;Yedekte anahtarın parola korumalı bir kopyası var.&lt;/p&gt;&lt;p&gt;Yedek alınırken kullanılan parolayı girip devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yanlış bir parola girdiniz. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri dönüp yeniden deneyin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Geri yükle&apos;ye tıkladığınızda seçili kasadaki tüm veriler yedekteki verilerle değiştirilir.&lt;/p&gt;&lt;p&gt;Devam etmeden önce değişiklik gerekiyorsa &apos;Geri&apos;ye tıklayın.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yedek verileri geri yükleniyor.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Başka yedek dosyası yok.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veriler başarıyla geri yüklendi!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Artık sihirbazı kapatıp geri yüklenen verilere erişebilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Geri yüklenecek kasayı seçin</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Listede olmayan başka kasa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>Bu yedekte saklanan &quot;%1&quot; kasa adı klasör adı olarak kullanılamaz.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Kasanın kaydedileceği klasörü seçin.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>Yedek tamamen kopyalanamadı. Hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>Yedek tamamen kopyalanamadı. %1 kasası olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>%1 kasası kaydedilemedi.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>%1 kasası bu yedekten geri yüklenemedi. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Program devam edemez.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>Kasa bu yedekten geri yüklenemedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>Bu yedek hasarlı ve geri yüklenemez.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>Bu yedek geri yüklenemez.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>%1 kasası olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>%1 kasa klasörü değiştirilemedi: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>Yedek geri yüklenirken %1, bu programın oluşturmadığı bir şeyle değiştirildi. Geri yükleme durduruldu ve başka hiçbir şeye dokunulmadı.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>%1 kasası geri yüklendi, ancak bu arada %2, bu programın oluşturmadığı bir şeyle değiştirildi. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>Dikeldiş başlamady: programma ony sazlamalar bukjasy %1 içinde belläp bilmedi (%2). Hiç zat dikeldilmedi.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>%1 kasası täzeden açylmady: onuň bukjasy indi ol ýüklenen bukja däl.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Aşağıdan geri yüklenecek dosyayı seçin:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Geri yükle </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revizyon %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>revizyon artık mevcut değil.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>revizyon bir dosya başlığından kısa.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>revizyon listelendiği zamankinden kısa.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>revizyon listelendiğinden beri değişti.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>Önceki sürüm %1 geri yüklenemedi.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>Önceki sürüm %1 geri yüklenemedi: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>revizyon bir dosya değil, bir bağlantı.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>revizyon normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>Önceki sürüm %1 geri yazıldı, ancak henüz diske güvenle kaydedilmedi: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>klasörü eşitlenemedi; bu yüzden bir çökme bunu hâlâ geri alabilir.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>kasa kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - Yeni sürüm var</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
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
        <translation>Keepwell - Güncelleme yapılandırması</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Güncellemeleri ne sıklıkla denetlemek istersiniz?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni sürüm var</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 kullandığınız için teşekkürler.
%1 %2 kullanıyorsunuz. Şu anda güncelleme yok.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı. Lütfen İnternet bağlantınızı kontrol edip daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>VYN Keepwell-iň bu nusgasy täzelenme açarsyz gurlupdyr, şonuň üçin ol täzelenmeleri barlap hem gurnap bilmeýär.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dosyaları şimdi eşitle.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>Sürüm bilgileri güncel.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>Eşitlenecek %n dosya var.</numerusform>
            <numerusform>Eşitlenecek %n dosya var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>Sürüm yönetiminin %n dosyanın bilgisini güncellemesi gerekiyor.</numerusform>
            <numerusform>Sürüm yönetiminin %n dosyanın bilgisini güncellemesi gerekiyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Bir hedef klasör seçin:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Dosya okumak için açılamıyor: %1
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Dosya yazmak için açılamıyor: %1
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>%1 dosyası yazılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Bu adaty faýl däl.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] dosyası kilitli.
Dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>%1 faýly siz ony açandan bäri öz kasasynda üýtgedildi, şonuň üçin siziň düzedişiňiz ol wersiýanyň ornuny tutmady: ol onuň ýanynda %2 ady bilen saklanýar.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>%1 faýly siz ony açandan bäri öz kasasynda üýtgedildi we siziň düzedişiňizi onuň ýanynda saklap bolmady (%2). Düzedişiňiz bu nusgada galýar.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>%1 dosyası artık açık bir kasada değil; değişiklik kaydedilmedi.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>%1 kasası kaydedilemedi (hata %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>Önceki bir çalıştırmanın açık dosyalarda bıraktığı değişiklikler kasalarına geri yazıldı:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>%1 faýlyndaky soňky üýtgeşmeler kasa ýazdyrylyp bilinmedi. Nusga diňe size okalýan %2 içinde saklanýar we indiki girişiňizde yzyna ýazylýar; ony şol ýerden hem açyp bilersiňiz.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>%1 faýly açylandan bäri başga ýerde üýtgedildi (çalşyryldy ýa-da aýryldy, belki şol bir kasa başga bir programma tarapyndan), şonuň üçin siziň üýtgeşmäňiz oňa ýazylmady. Düzedişiňiz bu nusgada galýar; gulplananda ol %2 içinde saklanýar.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>%1 faýlyndaky üýtgeşme öz kasasyna ýazdyrylyp bilinmedi (%2). Nusga saklanýar; ol indiki üýtgeşmede ýa-da indiki girişiňizde yzyna ýazylýar.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (onuň kasasy açyk däl)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (onuň bukjasynyň indeksi okalyp bilinmeýär)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (kasa ýazdyrylyp bilinmedi, ýalňyşlyk %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>Öňki işleýiş %1 içinde açyk faýllary galdyrdy, olaryň kasalaryna entek ýazylmadyk üýtgeşmeleriniň bardygyny barlap bolmady, sebäbi olary saklamak üçin onuň gapdalynda bukja döredip bolmady. Olaryň hiç biri pozulmady: olar diňe size okalýan ýagdaýda şol ýerde galýar. Entek gerek bolanlaryny şol ýerden açyň.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>%1 klasörü kasasında meşgul, bu yüzden değişikliğiniz bekliyor: klasör boşalır boşalmaz geri yazılacak.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>we ýene %n</numerusform>
            <numerusform>we ýene %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>Öňki işledişiň açyk faýllarda galdyran üýtgeşmeleri entek öz kasalaryna yzyna ýazylyp bilinmedi:
%1
Olar diňe size okalýan şu ýerde saklanýar:
%2
Olary şol ýerden açyň ýa-da diskde ýer boşadyň (ýa-da kasany açyň) we täzeden giriň: olar indiki girişde yzyna ýazylýar.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>Öňki işleýiş %1 içinde açyk faýllary galdyrdy, olaryň kasalaryna entek ýazylmadyk üýtgeşmeleriniň bardygyny barlap bolmady, sebäbi olary saklamak üçin onuň gapdalynda bukja döredip bolmady. Olaryň hiç biri pozulmady: her biri diňe size okalýan ýagdaýda öz ýerinde galýar:
%2
Entek gerek bolanlaryny şol ýerden açyň.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>Bu faýllar öňki işlediş olary açandan bäri başga ýerde üýtgedildi ýa-da aýryldy, şonuň üçin şol işledişiň galdyran üýtgeşmeleri yzyna ýazylmady:
%1
Üýtgeşmeler şu ýerde saklanýar:
%2
Olary saklamak üçin bukja saýlaň ýa-da indiki girişiňize çenli şol ýerde goýuň.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>%1 faýlynyň seýfini programmanyň başga bir nusgasy üýtgedýär, şonuň üçin siziň üýtgeşmäňiz entek oňa ýazylmady. Düzedişiňiz bu nusgada saklanýar we ol nusga seýfi ýapan badyna yzyna ýazylýar.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>Bu dosyalar, önceki bir çalıştırma onları açtığından beri kasalarında değiştirildi; bu yüzden o çalıştırmanın bıraktığı değişiklikler onların yerine geçmedi. Her biri, burada verilen adla dosyasının yanında tutuluyor:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Klasör bilgileri güncelleniyor</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>Parola oluştur</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola ipucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola ipucu, parolanızı hatırlamanıza yardım eder. Size hatırlatacak kadar açık, başkasının parolayı tahmin edemeyeceği kadar belirsiz olsun.&lt;/p&gt;&lt;p&gt;Örnek: &lt;i&gt;Rex2011!dog&lt;/i&gt; parolası için ipucu &lt;i&gt;yavru köpek&lt;/i&gt; olabilir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6&apos;dan fazla karakter kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tahmini kalan süre:    0,00 dakika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tahmini kalan süre:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>Kurulum</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;
&lt;p&gt;Bu sözleşme sizinle VYN Keepwell&apos;in (yazılım) üreticisi VYN Security BV arasında yapılır. Yazılımı kurarak veya kullanarak sözleşmeyi kabul etmiş olursunuz. Kabul etmiyorsanız yazılımı kurmayın ve kullanmayın.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Lisans.&lt;/b&gt; Yazılımı, sahip olduğunuz veya denetiminizdeki bilgisayarlara ve USB belleklere kendi dosyalarınız için kurup kullanabilirsiniz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Parolanız.&lt;/b&gt; Yazılım dosyalarınızı parolanızdan üretilen bir anahtarla şifreli tutar. Parola hiçbir yerde saklanmaz ve kurtarılamaz: parolanızı kaybederseniz kasalarınızdaki dosyalar ne sizin ne de üreticinin tarafından açılabilir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Kısıtlamalar.&lt;/b&gt; Yazılımı satamaz, kiralayamaz, ödünç veremez ve içindeki bildirimleri kaldıramazsınız.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Yedekler.&lt;/b&gt; Sizin için önemli olan dosyaları yedekleyin. Depolama ortamları bozulur, USB bellekler kaybolur.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Garanti yoktur.&lt;/b&gt; Yazılım hiçbir garanti olmaksızın olduğu gibi sağlanır. Yasaların izin verdiği ölçüde üretici, kullanımından doğan veri kaybından veya başka zararlardan sorumlu değildir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Güncellemeler.&lt;/b&gt; Yazılım daha yeni bir sürüm olup olmadığını sorabilir. Bu sırada hiçbir dosya ve parola göndermez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Bu bilgisayara kur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>ana bilgisayar adı:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Bu USB belleğe kur</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Parola oluştur</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı doğrulayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola ipucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6&apos;dan fazla karakter kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakter kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>VYN Keepwell USB belleğe kopyalanıyor</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Kurulum tamamlandı</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Önceki adım</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Bilgisayarınızda zaten bir kasa var. O kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>USB bellekte zaten bir kasa var. O kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Bu kasa için dizin dosyası bulunamadı. Lütfen onarımı çalıştırın!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>%1 içindeki kasa kullanılamıyor: sürüm dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>%1 içindeki kasa kullanılamıyor: adı geçersiz.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot; içine kasa yapısı yazılamıyor. Bu klasöre yazabildiğinizden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>Kasa listesi kaydedilemedi. Klasörü denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>Parolanız en az altı karakter olmalıdır. Lütfen doğru girdiğinizden emin olun.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>Parolalar eşleşmiyor. Lütfen ikisini de doğru girdiğinizden emin olun.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>Şu dosyalar USB belleğe yazılamadı:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell flash belleğe kopyalanamadı.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>İndirilen paket flash bellek için hiçbir program içermiyor.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>Takılı USB flash bellek yok: üzerine kurmak için bir tane takın.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>VYN Keepwell&apos;in bu kopyası güncelleme anahtarı olmadan derlendi: programın kendisi flash belleğe kopyalanamaz, yalnızca kasanız ve ayarlarınız kopyalanır.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>%1 içindeki kasa kullanılamıyor: %2 dosyası hasarlı. Kasa olduğu gibi bırakıldı. Kurulum bittikten sonra Kasa verilerini geri yükle ile bir yedekten geri yükleyin.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>Kasaňyz we sazlamalaryňyz fleş sürüjide. Gurnamany programmasyz tamamlamak üçin Indiki, göçürmäni täzeden synanyşmak üçin Yza basyň.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Eşitleme durum dosyası okunamadı</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Eşitleme başarısız: ortak yok</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 atlandı: klasör boş ancak son eşitlemede dosya içeriyordu</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 atlandı: kasa klasörü yok</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1 olduğu gibi bırakıldı: klasörün dışına, hiçbir yere ya da üst klasöre giden bir bağlantı</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>%1 klasörü okunamadı</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>Eşitleme başarısız: %1 kasası yüklü değil</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>Eşitleme başarısız: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>Eşitleme ortakları listesi okunamadı</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Tanımlı eşitleme ortağı yok.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 atlandı: kasa klasörü okunamıyor</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 atlandı: ad diskte kullanılamıyor</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>%1 kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>Önceki bir eşitlemenin %2 içinde bıraktığı %1 yarım kopya kaldırıldı</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 atlandı: kopyalanırken değişti; sonraki eşitleme onu kopyalayacak</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 atlandı: bu bir klasör değil, bir bağlantı; bu yüzden oraya kasadan hiçbir şey yazılmadı. Bu eşitleme ortağını kasa özelliklerinden kaldırın ve klasörün kendisini seçin.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>%1 numaralı kullanıcı</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 atlandı: bu klasör sizin değil, %2 kullanıcısına ait; bu yüzden oraya kasadan hiçbir şey yazılmadı. Bu eşitleme ortağını kasa özelliklerinden kaldırın ve kendi klasörünüzü seçin.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1 olduğu gibi bırakıldı: kasa bu adı tutamaz (\ : * ? &quot; &lt; &gt; | karakterlerinden birini içeriyor)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>kasa klasörü %1&apos;in kendisi, içinde ya da onu içeriyor</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>programın ayarlar klasörü</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 atlandı: %2; bu yüzden oraya kasadan hiçbir şey yazılmadı. Bu eşitleme ortağını kasa özelliklerinden kaldırın ve başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 atlandı: bu klasör bu bilgisayarda eşitleme için onaylanmadı; bu yüzden oraya kasadan hiçbir şey yazılmadı. Bir sonraki eşitleme sorduğunda onaylayın.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 atlandı: bu bilgisayarda bu eşitleme ortağı için seçilen klasör bu değil, %2; bu yüzden oraya kasadan hiçbir şey yazılmadı. Kasa klasörüne yazabilen biri ortak listesini değiştirmiş olabilir: bu eşitleme ortağını kasa özelliklerinden kaldırın ve istediğiniz klasörü yeniden ekleyin.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>Eşitleme durumu yazılmadı: kasa kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>Eşitleme durum dosyası yazılamadı: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1 geri kopyalandı: diskte silindi, ancak son eşitlemeden bu yana kasada değiştirildi</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1 geri kopyalandı: klasörü diskte silindi, ancak son eşitlemeden bu yana kasada eklendi veya değiştirildi</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1 geri kopyalandı: kasada silindi, ancak son eşitlemeden bu yana diskte değiştirildi</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1 geri kopyalandı: klasörü kasada silindi, ancak son eşitlemeden bu yana diskte eklendi veya değiştirildi</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1 her iki tarafta da değiştirildi: kasanın sürümünü içeriyor, diskin sürümü %2 olarak saklandı</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1 her iki tarafta da değiştirildi: diskin sürümünü içeriyor, kasanın sürümü %2 olarak saklandı</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>Degilmän goýuldy %1: ol ne faýl, ne-de bukja, seýf diňe şulary saklaýar</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>onuň ýoly kök bukjadan (/) başlanok</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>ol seýfleriň bukja hökmünde görkezilýän %1 bukjasy, onuň içinde ýa-da ony öz içine alýar</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>Bu siziň öz bukjaňyz.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>Ol eýeleri saklamaýan diskde ýerleşýär: diski elinde saklaýan islendik adam ony okap biler.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>Bu kompýuterdäki başga hiç bir hasap ony okap bilmeýär.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>belgi %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>Sizden başga %1 toparynyň agzalary ony okap bilýär.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>Sizden başga %1 toparynyň agzalary ony okap bilýär: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 geçildi: bu kompýuterdäki her bir hasap bu bukjany okap bilýär we ol bu kompýuterde sinhronlamak üçin tassyklanmady, şonuň üçin oňa seýfden hiç zat ýazylmady. Seýfiň faýllarynyň ol ýerde şifrlenmedik görnüşde bolmagyny isleseňiz, seýfiň häsiýetlerinde bu sinhronlama hyzmatdaşyny aýyryň we bukjany täzeden goşuň.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>Sinhronlaşdyrylmady %1: bu atlar diňe baş we setir harplary bilen tapawutlanýar, seýf olary biri-birinden aýyryp bilmeýär. Birinden başga hemmesiniň adyny üýtgediň.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>%1 adyny %2 edip üýtgedip bolmady: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>%1 ony çalşyranyň ýanynda saklamak üçin adyny üýtgedip bolmady: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1 %2 ýerinde faýl bilen çalşyryldy: bukja pozulmagyna jogap berilýänçä %3 hökmünde saklanýar</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1 %2 ýerinde bukja bilen çalşyryldy: faýl pozulmagyna jogap berilýänçä %3 hökmünde saklanýar</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1 adını geri aldı: önceki bir eşitleme onu yeniden adlandırırken yarıda kesildi</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1 olduğu gibi bırakıldı: bir eşitleme bu klasördeki bir öğeyi yeniden adlandırırken yarıda kesildi ve o öğeyi gizli %2 adı altında bıraktı. Ona adını geri verin, sonra yeniden eşitleyin.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 ve %2 eşitlenmedi: iki taraf onu farklı biçimde yeniden adlandırdı: bir ad seçin.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Eşitleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kasa eşitleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Hiçbir öğe eşitlenmedi</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>Eşitleme hatalarla bitti.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Eşitleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>%1 silinemedi</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Dosya silme onayı</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıdaki dosya kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 silinmedi: yolu bir bağlantıdan geçiyor ya da eşitlenen klasörün dışına çıkıyor</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>Bir dosyanın her iki tarafta değiştirildiği ya da bir tarafta değiştirilip diğerinde silindiği yerlerde her iki sürüm de saklandı: liste her dosyayı ve yanında saklanan kopyayı gösterir.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>Eşitleme çakışmalarla bitti.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>Silme yanıtı kaydedilemedi: bir sonraki eşitleme yeniden soracak</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>Ýerine ýetirilmedi, indiki sinhronlaşdyrma täzeden synanyşar:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>we ýene %1, penjirede sanalýar</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - %1 kasasının eşitleme durumu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>Bitti!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>Sürüyor</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Kasadan diske kopyalanacak öğeler:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Diskten kasaya kopyalanacak öğeler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Diskten silinecek öğeler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Kasadan silinecek öğeler:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Kasa eşitlendi</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1 iki program tarafından yazıldı: sonraki sürüm adı korur, önceki sürüm yanında %2 olarak saklanır.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>Önceki bir çökmeden sonra kasanın başka bir öğesiyle aynı kayıtlı veriyi gösteren öğeler: %1. İkisi de korunur, her biri artık kendi kopyasına sahiptir.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>Önceki bir çökmeden sonra kasanın başka bir öğesiyle aynı kayıtlı veriyi gösteren öğeler: %1. İkisi de korunur; birindeki değişiklik diğerinde de görünür. Kendi verisi olması için böyle bir dosyayı kopyalayın.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Sanal tuş takımı</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Düz metni göster</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Güvenlik düzeyi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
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
        <translation>Sıfırla</translation>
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
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Tam yol:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kasa sürümü:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifreleme türü:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Tam fiziksel yol:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kasa parolasını ayarla</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kasayı onar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Eşitleme ortakları:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana bilgisayar</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kasa klasörü</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Sürüm yönetimi</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Sürüm yönetimini etkinleştir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Sakla</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>sürüm</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Sürüm sayısını ayarla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Eşitlenecek klasörü seçin:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>Eşitleme ortağı eklenemedi.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>Eşitleme ortağı kaldırılamadı.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Anahtarı şifrelemek için yeni bir parola girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyip bir parola girin</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>Kasa parolası ayarlanamadı.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Kasayı en son sürüme yükseltmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>Kasa yükseltilemedi.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Onarım ilerlemesi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Dizin dosyası onarımı başlıyor</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>İptal edildi: kalan saklı dosyalara bakılmıyor</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>Kaldırılan kayıtlar: %1, geri yüklenen öğeler: %2, oluşturulan klasörler: %3, atlanan dosyalar: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>Onarılan dizin kaydedilemedi. Değişiklikler korunuyor ve daha sonra yeniden kaydedilecek.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>Onarılacak kasa yok.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>%1 kasa klasörü yok, boş ya da okunamıyor: hiçbir şey onarılmadı.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>Kasa yüklü değil ve dizini var: onarmadan önce kasada oturum açın.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>Kasadaki son değişiklikler kaydedilemedi: hiçbir şey onarılmadı.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>bir bağlantı</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>adının gösterdiği yerde değil</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>%1 klasörünün dizini yeniden yazıldı</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>%1 kaydı kaldırıldı: saklı dosyası yok</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>üst bilgisi okunamıyor</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>saklı adı %1 güvenli bir yol değil</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>%1 klasörünün dizini okunamıyor</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>klasör yolu %1 bir dosyadan geçiyor</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>%1 klasörü oluşturuldu</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 geri yüklendi</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1, %2 olarak geri yüklendi: ad kullanılıyordu</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>%1 yolunda başka bir klasör var</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>bir dosya %1 klasörünün adını taşıyor</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>%1 klasörü dizininden oluşturuldu</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>Onarım sırasında kasa kapatıldı; o ana kadar onarılanlar korunuyor.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>Onarım tamamlandı, ancak %n kayıtlı dosya atlandı: %1</numerusform>
            <numerusform>Onarım tamamlandı, ancak %n kayıtlı dosya atlandı: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>Ne kasa dizini ne de kayıtlı dosyalar bu kasanın anahtarıyla açılıyor: hiçbir şey onarılmadı.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>Hasarlı dizin %1 kenara alınamıyor: hiçbir şey onarılmadı.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>%1 dizini okunamıyor: %2 olarak kenara alındı, kayıtlı dosyalardan yeniden oluşturuldu</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>%1 klasörünün eski dizini kaldırıldı</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>kayıtlı verisi kısa kesilmiş (%2 baytın %1 baytı)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>Hasarlı sürüm dosyası %1 yeniden yazılamıyor: hiçbir şey onarılmadı.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>Sürüm dosyası %1 eksikti: yeniden yazıldı</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>Sürüm dosyası %1 hasarlı: %2 olarak kenara ayrıldı, yeniden yazıldı</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>hasarlı anahtar dosyası yeniden yazılamadı</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>Anahtar dosyası %1 okunamıyor: %2 olarak kenara ayrıldı, kasanın anahtarıyla yeniden yazıldı</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>Onarım tamamlandı, ancak %1 sonrasında kasada yapılan bazı değişiklikler hasarlı günlükle birlikte kayboldu ve geri getirilemedi.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1 kasayla eşitlenemez: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>we ýene %n, her biri ýokarda görkezildi</numerusform>
            <numerusform>we ýene %n, her biri ýokarda görkezildi</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>kayıtlı verisi kaydından uzun (%2 baytın %1 baytı)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;
&lt;p&gt;Bu sözleşme sizinle VYN Security BV (üretici) arasında yapılır ve VYN Keepwell yazılımını, güncellemelerini ve belgelerini (yazılım) kapsar. Aşağıdaki kutuyu işaretleyip devam ederek sözleşmeyi kabul etmiş olursunuz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Lisans.&lt;/b&gt; Üretici size, sahip olduğunuz veya denetiminizdeki bilgisayarlara ve USB belleklere yazılımı kurup kullanmanız için kişisel, münhasır olmayan ve devredilemez bir lisans verir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Verileriniz.&lt;/b&gt; Yazılım dosyalarınızı parolanızdan türetilen anahtarlarla şifreler. Üretici parolanızı veya anahtarlarınızı hiçbir zaman almaz ve parola kaybolursa dosyaları kurtaramaz. Parolanızı ve yedeklerinizi güvende tutun.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Kısıtlamalar.&lt;/b&gt; Yazılımı kiralayamaz, kiraya veremez, alt lisanslayamaz ve bildirimlerini kaldıramazsınız. Yazılımın bazı bölümleri, yazılımla birlikte listelenen kendi lisanslarına sahip açık kaynak bileşenlerdir; buradaki hiçbir hüküm bu lisanslardan doğan haklarınızı kısıtlamaz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. Güncellemeler.&lt;/b&gt; Yazılım aşağıda açıklandığı gibi güncellemeleri denetleyebilir ve bunları yalnızca siz kabul ederseniz yükler.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. Garanti yoktur.&lt;/b&gt; Yazılım, yasaların izin verdiği ölçüde hiçbir garanti olmaksızın olduğu gibi sağlanır. Üretici, yasaların izin verdiği ölçüde, kullanımdan doğan veri kaybından veya başka zararlardan sorumlu değildir.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. Sona erme.&lt;/b&gt; Bu lisansa uymadığınızda lisans sona erer; bu durumda yazılımı kaldırırsınız.&lt;/p&gt;
&lt;p&gt;Sorular: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. Gizlilik: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Standart Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;&lt;p&gt;VYN Security ürün ailesinin standart sözleşmesi. Bir ürünle kendi sözleşmesi gelmediğinde geçerlidir.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;Güncellemelerin düzenli denetimi:&lt;/h4&gt;
&lt;p&gt;Bu uygulama, yazılım güncellemelerini bulup almak için düzenli olarak İnternet&apos;teki bir sunucuyla iletişim kurar.&lt;/p&gt;
&lt;p&gt;Bu davranış, güncelleme denetimi iletişim kutusundan kapatılabilir.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;Bu ürün, OpenSSL Toolkit&apos;te kullanılmak üzere OpenSSL Project tarafından geliştirilen yazılımı içerir (https://www.openssl.org/). OpenSSL 3, Apache License, Version 2.0 (İngilizce özgün metin) ile lisanslanmıştır:&lt;/p&gt;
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
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>Son Kullanıcı Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini dikkatle okuyun</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;USB Bellek Son Kullanıcı Lisans Sözleşmesi&lt;/h3&gt;
&lt;p&gt;Bu sözleşme sizinle USB belleğinizin üreticisi (sürücü üreticisi) arasında yapılır ve sürücü üreticisinin sağladığı yazılımı ve aygıtları kapsar. Aşağıdaki kutuyu işaretleyerek sözleşmeyi kabul etmiş olursunuz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Kullanım.&lt;/b&gt; Sürücü üreticisinin USB belleklerinde sağlanan yazılımı bu belleklerle, sahip olduğunuz veya denetiminizdeki bilgisayarlarda kullanabilirsiniz.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. Garanti yoktur.&lt;/b&gt; Yazılım, yasaların izin verdiği ölçüde olduğu gibi sağlanır; sürücü üreticisinin aygıtın kendisi için verdiği garanti etkilenmez.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Gizlilik.&lt;/b&gt; Sürücü üreticisinin kişisel verileri nasıl işlediği gizlilik bildiriminde açıklanır.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>Lisans sözleşmesini ve &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;gizlilik bildirimini&lt;/a&gt; okudum ve kabul ediyorum</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;USB bellekler için VYN Keepwell&lt;/h3&gt;
&lt;p&gt;VYN Security BV, sürücü üreticisinin USB belleklerini kullananlara, yukarıdaki sürücü üreticisi sözleşmesine bağlı olarak bu belleklerde sağlanan VYN Keepwell&apos;i kullanma lisansı verir. Parolanız ve anahtarlarınız bilgisayarınızdan veya belleğinizden hiç çıkmaz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Veri koruma</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>Dosyalarınızı korumanın 4 yolu</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dosyaları ana ekrana sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dosyaları kopyalayıp ana ekrana yapıştırın</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Dosyalara göz atıp eklemek için &apos;Dosya ekle&apos; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verilerinizi kayba karşı korumak için Yedekleme&apos;yi kullanın</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
