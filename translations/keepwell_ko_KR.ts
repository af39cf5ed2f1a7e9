<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 사용권 계약</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. All rights reserved.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright &amp;copy; 2019 VYN Security BV. 모든 권리 보유.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>금고 추가</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>The vault could not be saved first; the backup holds what was on the disk.</source>
        <translation>먼저 금고를 저장할 수 없었습니다. 백업에는 디스크에 있던 내용이 들어 있습니다.</translation>
    </message>
    <message>
        <source>The vault key could not be sealed into the backup.</source>
        <translation>금고 키를 백업에 봉인할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The folder %1 of the backup cannot be read: %2.</source>
        <translation>백업의 폴더 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The backup holds a link, %1, which a restore never follows.</source>
        <translation>백업에 링크 %1이(가) 들어 있습니다. 복원은 링크를 절대 따라가지 않습니다.</translation>
    </message>
    <message>
        <source>The backup holds %1, which is neither a file nor a folder.</source>
        <translation>백업에 파일도 폴더도 아닌 %1이(가) 들어 있습니다.</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be read: %2.</source>
        <translation>백업 폴더 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 cannot be read: %2.</source>
        <translation>%1의 여유 공간을 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Restoring this backup needs %1, but only %2 are free on the vault&apos;s drive.</source>
        <translation>이 백업을 복원하려면 %1이(가) 필요하지만 금고 드라이브에는 %2만 남아 있습니다.</translation>
    </message>
    <message>
        <source>The stored data of %1 is missing.</source>
        <translation>%1의 저장된 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>The stored data of %1 is not a file.</source>
        <translation>%1의 저장된 데이터가 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The stored data of %1 is too short to hold its header.</source>
        <translation>%1의 저장된 데이터가 너무 짧아 헤더를 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>The stored data of %1 is shorter than its record.</source>
        <translation>%1의 저장된 데이터가 기록보다 짧습니다.</translation>
    </message>
    <message>
        <source>The stored data of %1 has a damaged header.</source>
        <translation>%1의 저장된 데이터 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The folder index of %1 cannot be read.</source>
        <translation>%1의 폴더 인덱스를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>its stored data is a link</source>
        <translation>저장 데이터가 링크입니다</translation>
    </message>
    <message>
        <source>its stored data is a folder</source>
        <translation>저장 데이터가 폴더입니다</translation>
    </message>
    <message>
        <source>its stored data is neither a file nor a folder</source>
        <translation>저장 데이터가 파일도 폴더도 아닙니다</translation>
    </message>
    <message>
        <source>%1 could not be copied: %2.</source>
        <translation>%1을(를) 복사할 수 없었습니다: %2.</translation>
    </message>
    <message>
        <source>%1 of the vault</source>
        <translation>금고의 %1</translation>
    </message>
    <message>
        <source>a folder index that no folder of the vault names</source>
        <translation>금고의 어떤 폴더도 가리키지 않는 폴더 색인</translation>
    </message>
    <message>
        <source>stored data that no file of the vault names</source>
        <translation>금고의 어떤 파일도 가리키지 않는 저장 데이터</translation>
    </message>
    <message>
        <source>the folder index of %1</source>
        <translation>%1의 폴더 색인</translation>
    </message>
    <message>
        <source>an earlier version of %1</source>
        <translation>%1의 이전 버전</translation>
    </message>
    <message>
        <source>The vault&apos;s changes did not pause for the end of its backup. Try again when it is less busy.</source>
        <translation>백업을 마치는 동안 금고의 변경이 멈추지 않았습니다. 금고가 덜 바쁠 때 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The vault&apos;s latest changes could not be written to its journal, so the backup could not take them. Make room on the vault&apos;s drive and try again.</source>
        <translation>금고의 최근 변경 내용을 저널에 기록할 수 없어 백업에 포함할 수 없었습니다. 금고 드라이브에 공간을 확보한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>마지막 백업</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>The backup of %1 is incomplete.</source>
        <translation>%1의 백업이 완전하지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup of %1 failed: %2</source>
        <translation>%1 백업에 실패했습니다: %2</translation>
    </message>
    <message>
        <source>The vault is no longer there.</source>
        <translation>금고가 더 이상 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호를 입력하세요:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호를 입력하세요:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>새 암호를 다시 입력하세요:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>A good hint reminds you of your password without telling it to anyone else. Write down something only you can connect with the password.

For example, for the password &quot;Rover#2009&quot; the hint could be &quot;my first dog and the year we got him&quot;.</source>
        <translation>좋은 힌트는 다른 사람에게 알려 주지 않으면서 암호를 떠올리게 합니다. 본인만 암호와 연결할 수 있는 내용을 적으세요.

예를 들어 암호가 &quot;Rover#2009&quot;라면 힌트는 &quot;처음 키운 강아지와 데려온 해&quot;가 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7자 이상 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 묻지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <source>%1 is a link or has a second name, so it may lead to another file.</source>
        <translation>%1은(는) 링크이거나 두 번째 이름이 있어 다른 파일로 이어질 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is not a plain file (a FIFO, a device or a folder stands there).</source>
        <translation>%1은(는) 일반 파일이 아닙니다(FIFO, 장치 또는 폴더가 있습니다).</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1은(는) 다른 계정의 것입니다.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>FuseWorker</name>
    <message>
        <source>The folder %1 could not be made (%2). Make sure that you can write to your home folder, then lock and log on again.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다(%2). 홈 폴더에 쓸 수 있는지 확인한 다음 잠그고 다시 로그온하십시오.</translation>
    </message>
    <message>
        <source>%1 is a link, not a folder of your own.</source>
        <translation>%1은(는) 링크이며 사용자 자신의 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1은(는) 다른 계정의 것입니다.</translation>
    </message>
    <message>
        <source>%1 is not a folder of your own.</source>
        <translation>%1은(는) 사용자 자신의 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>Move it aside or remove it, then lock and log on again: the vaults are then shown there.</source>
        <translation>이를 옮기거나 제거한 다음 잠그고 다시 로그온하십시오. 그러면 금고가 그곳에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>Credentials are only sent over https</source>
        <translation>자격 증명은 https로만 전송됩니다</translation>
    </message>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로깅이 활성화되었습니다. 로그 파일은 다음 위치에 만들어집니다:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be saved.</source>
        <translation>금고 &quot;%1&quot;을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no default application specified to open the document [%1]</source>
        <translation>문서 [%1]을(를) 열 기본 응용 프로그램이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 삭제되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>These items could not be copied or moved: %1</source>
        <translation>다음 항목을 복사하거나 이동할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 cannot be copied or cut: its path holds the character &quot;|&quot;.</source>
        <translation>%1은(는) 복사하거나 잘라낼 수 없습니다: 경로에 &quot;|&quot; 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;%2&apos;. Would you like to replace the existing file?</source>
        <translation>%1에 이미 &apos;%2&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 이미 &apos;%1&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 꺼낼 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1에서 선택한 항목 중 일부를 꺼낼 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 꺼낸 위치: [%1]</translation>
    </message>
    <message>
        <source>The folder %1 cannot be copied or moved into itself.</source>
        <translation>폴더 %1을(를) 자기 자신 안으로 복사하거나 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:                    </source>
        <translation>새 폴더의 이름을 입력하세요:                    </translation>
    </message>
    <message>
        <source>Please enter a new name:                                        </source>
        <translation>새 이름을 입력하세요:                                        </translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>금고 [%1]을(를) 삭제하려고 합니다. 이 금고 안의 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>폴더 이름 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>같은 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 폴더를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 확장명이 바뀝니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>같은 이름의 항목이 이미 있습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 등록</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>금고 목록 파일을 읽지 못했습니다 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브의 금고가 없습니다. 새로 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 기록할 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>금고 불러오기</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>금고 위치에는 접근할 수 있지만 금고를 불러올 수 없습니다. 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source>The options apply now, but they could not be saved in the settings file; they are lost when the program ends.</source>
        <translation>옵션은 지금 적용되지만 설정 파일에 저장하지 못했습니다. 프로그램을 끝내면 사라집니다.</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>암호를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The password was changed, but the key files of these vaults could not be updated: %1. They still open with the old password when they are added again.</source>
        <translation>암호는 변경되었지만 다음 금고의 키 파일을 갱신하지 못했습니다: %1. 이 금고를 다시 추가하면 이전 암호로 열립니다.</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>암호가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호의 사용 기한이 지났습니다. 최고 수준의 보안을 위해 암호를 자주 바꾸는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>검색 색인 작성이 끝날 때까지 기다리세요...</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>금고 목록을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 금고 보호: %1</translation>
    </message>
    <message>
        <source>%1 free on disk out of %2 (%3% of the disk used)</source>
        <translation>디스크 여유 공간 %1 / %2 (%3% 사용 중)</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 폴더 속성</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 금고 속성</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>새 금고의 위치를 선택하세요:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Use Add Existing Vault to open it.</source>
        <translation>선택한 폴더에 이미 금고가 있습니다. 기존 금고 추가로 여세요.</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>같은 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot;에 금고 구조를 기록할 수 없습니다. 이 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 금고가 있는 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>선택한 폴더에 금고가 없습니다.</translation>
    </message>
    <message>
        <source> - A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation> - 같은 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 같은 이름의 금고가 이미 있습니다.
새 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 금고를 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>금고 잠금을 해제하려면 암호를 입력하세요:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하세요</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 금고를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 금고가 아닙니다.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>새 금고 만들기</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>기존 금고 추가</translation>
    </message>
    <message>
        <source>Your vaults cannot be shown as folders in &quot;My Vaults&quot;; they still open in this window.

The reason: %1</source>
        <translation>금고를 &quot;내 금고&quot;에 폴더로 표시할 수 없습니다. 이 창에서는 계속 열 수 있습니다.

이유: %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>금고가 손상되었습니다!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>금고 손상이 발견되었습니다. 지금 금고를 복구하시겠습니까?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>나중에 복구</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>분리된 파일 제거</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용 중인 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. 확인을 눌러 %1을(를) 끝내세요</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트 확인 중... 잠시 기다리세요</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 설정</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트 다운로드 중...              </translation>
    </message>
    <message>
        <source>The address of the package is not an https address.</source>
        <translation>패키지 주소가 https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The address of the package names no valid file.</source>
        <translation>패키지 주소가 올바른 파일을 가리키지 않습니다.</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>다운로드 실패: %1.</translation>
    </message>
    <message>
        <source>The package file was lost.</source>
        <translation>패키지 파일이 사라졌습니다.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not https: %1</source>
        <translation>서버가 https가 아닌 주소로 리디렉션했습니다: %1</translation>
    </message>
    <message>
        <source>The server redirected too often.</source>
        <translation>서버가 너무 많이 리디렉션했습니다.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified.</source>
        <translation>다운로드한 패키지를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>응용 프로그램이 이제 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The updater application failed to set permissions.</source>
        <translation>업데이트 프로그램이 권한을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>The updater application failed to start.</source>
        <translation>업데이트 프로그램을 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>동기화할 파일 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>이 폴더와 동기화할 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>금고에 데이터가 없어 백업할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>금고 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업하는 중...</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다</translation>
    </message>
    <message>
        <source>Logging enabled, but the logfile cannot be created here:
%1</source>
        <translation>로깅이 활성화되었지만 다음 위치에 로그 파일을 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The program locks as soon as the backup or restore in progress has finished.</source>
        <translation>진행 중인 백업 또는 복원이 끝나는 즉시 프로그램이 잠깁니다.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check a downloaded package. Updates and portable copies are not available in it.</source>
        <translation>이 VYN Keepwell은 업데이트 키 없이 빌드되어 다운로드한 패키지를 확인할 수 없습니다. 업데이트와 휴대용 복사본을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is damaged and cannot be read, so the vault cannot be opened. Do you want to repair it now? The damaged index is kept beside the vault&apos;s files.</source>
        <translation>금고 %1의 인덱스가 손상되어 읽을 수 없으므로 금고를 열 수 없습니다. 지금 복구하시겠습니까? 손상된 인덱스는 금고 파일 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>The file %1 was not saved: its stored data in the vault is cut short or damaged and cannot be read whole. Nothing was written for it. Restore the vault from a backup to get the whole file back.</source>
        <translation>파일 %1을(를) 저장하지 못했습니다. 금고에 저장된 데이터가 잘렸거나 손상되어 전체를 읽을 수 없습니다. 이 파일에 대해서는 아무것도 쓰지 않았습니다. 전체 파일을 되찾으려면 백업에서 금고를 복원하십시오.</translation>
    </message>
    <message>
        <source>The vault list could not be read: it is damaged. It was set aside as %1, and an empty list took its place. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>금고 목록을 읽을 수 없습니다. 목록이 손상되었습니다. %1(으)로 따로 보관하고 빈 목록으로 대체했습니다. 금고 자체는 변경되지 않았습니다. 기존 금고 추가로 각 금고를 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>The key file %1 of this vault is damaged and cannot be read, so no password opens the vault here. Restore the vault from a backup with Restore Vault Data, or, where the vault is still listed and opens, run Repair vault in its Properties: the repair writes the key file again.</source>
        <translation>이 금고의 키 파일 %1이(가) 손상되어 읽을 수 없으므로 여기서는 어떤 암호로도 금고를 열 수 없습니다. 금고 데이터 복원으로 백업에서 금고를 복원하거나, 금고가 아직 목록에 있고 열리는 곳에서 속성의 금고 복구를 실행하십시오. 복구가 키 파일을 다시 씁니다.</translation>
    </message>
    <message>
        <source>The vault does not open with this password. If the password is right, its key file %1 may be damaged: restore the vault from a backup, or repair it where it is still listed. Do you want to try again?</source>
        <translation>이 암호로는 금고가 열리지 않습니다. 암호가 맞다면 키 파일 %1이(가) 손상되었을 수 있습니다. 백업에서 금고를 복원하거나 금고가 아직 목록에 있는 곳에서 복구하십시오. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The folder %1 of the vault %2 is damaged: its index cannot be read, so its files are not shown. Do you want to try repairing the vault now?</source>
        <translation>금고 %2의 폴더 %1이(가) 손상되었습니다. 인덱스을 읽을 수 없어 파일이 표시되지 않습니다. 지금 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>The version file of the vault %1 is damaged, so the vault cannot be opened. Do you want to repair it now? The repair writes it again from the vault&apos;s index; the damaged file is kept beside the vault&apos;s files.</source>
        <translation>금고 %1의 버전 파일이 손상되어 금고를 열 수 없습니다. 지금 복구하시겠습니까? 복구는 금고의 인덱스으로부터 파일을 다시 씁니다. 손상된 파일은 금고 파일 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>The index of the vault %1 is missing, so the vault cannot be opened. Do you want to repair it now? The repair rebuilds it from the vault&apos;s stored files.</source>
        <translation>금고 %1의 인덱스이 없어 금고를 열 수 없습니다. 지금 복구하시겠습니까? 복구는 금고에 저장된 파일로부터 인덱스을 다시 만듭니다.</translation>
    </message>
    <message>
        <source>Changes made to the vault %1 after %2 could not all be read back: its journal is damaged. The changes before the damaged part were kept; the later ones are lost. Check the files you changed since then. The damaged journal is kept beside the vault&apos;s files.</source>
        <translation>%2 이후 금고 %1에 적용한 변경 사항을 모두 다시 읽을 수 없었습니다. 저널이 손상되었습니다. 손상된 부분 이전의 변경 사항은 유지되었고 이후의 변경 사항은 손실되었습니다. 그 이후 변경한 파일을 확인하십시오. 손상된 저널은 금고 파일 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>Not available while VYN Keepwell runs from a flash drive.</source>
        <translation>VYN Keepwell을 플래시 드라이브에서 실행하는 동안에는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a checked copy of the program on a flash drive.</source>
        <translation>사용할 수 없음: 이 VYN Keepwell은 업데이트 키 없이 빌드되어 검증된 프로그램 사본을 플래시 드라이브에 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Attach a USB flash drive to prepare it.</source>
        <translation>준비할 USB 플래시 드라이브를 연결하십시오.</translation>
    </message>
    <message>
        <source>Waiting for the synchronization to stop...</source>
        <translation>동기화가 멈출 때까지 기다리는 중...</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The folder is left as it is. Restore the vault from a backup with Restore Vault Data.</source>
        <translation>%1의 금고를 사용할 수 없습니다: 파일 %2이(가) 손상되었습니다. 폴더는 그대로 남겨 둡니다. [금고 데이터 복원]으로 백업에서 금고를 복원하십시오.</translation>
    </message>
    <message>
        <source>The vault list %1 is damaged: it cannot be read, and your password cannot be checked against it. You can set it aside and start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>금고 목록 %1이(가) 손상되었습니다. 읽을 수 없으며 이 목록으로 암호를 확인할 수 없습니다. 목록을 따로 보관하고 빈 목록으로 시작할 수 있습니다. 다음에 입력하는 암호가 로그온 암호가 되며, 금고는 각 금고의 암호를 확인하는 기존 금고 추가로 다시 추가합니다.</translation>
    </message>
    <message>
        <source>Start an empty list</source>
        <translation>빈 목록으로 시작</translation>
    </message>
    <message>
        <source>Type the password once more. It becomes your logon password:</source>
        <translation>암호를 한 번 더 입력하십시오. 이 암호가 로그온 암호가 됩니다:</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read (permission denied). Ask its owner for access, or choose another folder.</source>
        <translation>폴더 %1을(를) 읽을 수 없습니다(권한 거부). 소유자에게 액세스 권한을 요청하거나 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Nothing was changed.</source>
        <translation>두 암호가 같지 않습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 belongs to another account.</source>
        <translation>%1은(는) 다른 계정의 것입니다.</translation>
    </message>
    <message>
        <source>Other accounts may change %1.</source>
        <translation>다른 계정이 %1을(를) 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 is a link or not a plain file or folder.</source>
        <translation>%1은(는) 링크이거나 일반 파일 또는 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The settings in %1 are not used: %2

Your own settings folder is used instead:
%3</source>
        <translation>%1의 설정은 사용되지 않습니다: %2

대신 사용자 자신의 설정 폴더가 사용됩니다:
%3</translation>
    </message>
    <message>
        <source>its name has a character that is not allowed on all platforms (\ / : * ? &quot; &lt; &gt; |)</source>
        <translation>이름에 모든 플랫폼에서 허용되지 않는 문자가 있습니다 (\ / : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message>
        <source>its name is longer than the disk allows (255 bytes)</source>
        <translation>이름이 디스크가 허용하는 길이(255바이트)보다 깁니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its folder index is damaged and cannot be read; repair the vault (Vault properties, &quot;Repair vault&quot;)</source>
        <translation>폴더 색인이 손상되어 읽을 수 없습니다. 금고를 복구하십시오(금고 속성, &quot;금고 복구&quot;)</translation>
    </message>
    <message>
        <source>These selected items were not saved to %1:</source>
        <translation>선택한 다음 항목은 %1에 저장되지 않았습니다:</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <translation>폴더 선택...</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Keep the Changes In</source>
        <translation>변경 내용을 보관할 위치</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. The vault was left as it was before the restore; restore it again if you still want to.</source>
        <translation>금고 &quot;%1&quot;의 복원이 완료되기 전에 중단되었습니다. 금고는 복원 전 상태 그대로 남아 있습니다. 여전히 원하시면 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short. The vault as it was before the restore is kept in %2.</source>
        <translation>금고 &quot;%1&quot;의 복원이 중단되었습니다. 복원 전 상태의 금고는 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault was put back as it was before the restore.</source>
        <translation>금고 &quot;%1&quot;의 복원이 중단되었으며 복원된 사본이 온전하지 않습니다. 금고를 복원 전 상태로 되돌렸습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short, and the restored copy is not whole. The vault as it was before the restore is kept in %2.</source>
        <translation>금고 &quot;%1&quot;의 복원이 중단되었으며 복원된 사본이 온전하지 않습니다. 복원 전 상태의 금고는 %2에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished: the vault holds the backup&apos;s data.</source>
        <translation>금고 &quot;%1&quot;의 복원이 복원된 사본이 금고 자리를 차지한 뒤에 중단되었습니다. 복원을 마쳤습니다. 금고에는 백업의 데이터가 들어 있습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short after the restored copy had taken the vault&apos;s place. The restore was finished, but the vault&apos;s old folder %2 could not be removed: remove it yourself once you have checked the vault.</source>
        <translation>금고 &quot;%1&quot;의 복원이 복원된 사본이 금고 자리를 차지한 뒤에 중단되었습니다. 복원을 마쳤지만 금고의 이전 폴더 %2을(를) 제거할 수 없었습니다. 금고를 확인한 뒤 직접 제거하십시오.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, and it holds no files. Make the new vault in it again?</source>
        <translation>폴더 &quot;%1&quot;에 완성되지 않은 새 금고가 있습니다. 키가 저장되기 전에 생성이 중단되었으며 파일은 없습니다. 이 폴더에 새 금고를 다시 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds an unfinished new vault: its making was cut short before its key was stored, so it cannot be opened. It holds no files; use New Vault on this folder to make the vault again.</source>
        <translation>폴더 &quot;%1&quot;에 완성되지 않은 새 금고가 있습니다. 키가 저장되기 전에 생성이 중단되어 열 수 없습니다. 파일은 없으니 이 폴더에서 새 금고를 사용하여 금고를 다시 만드십시오.</translation>
    </message>
    <message>
        <source>The name is too long. A name can have at most 255 bytes; letters other than plain Latin ones take two to four bytes each.</source>
        <translation>이름이 너무 깁니다. 이름은 최대 255바이트까지 가능하며, 기본 라틴 문자가 아닌 글자는 한 글자에 2~4바이트를 차지합니다.</translation>
    </message>
    <message>
        <source>The vault %1 is on a read-only drive, so nothing in it can be changed.</source>
        <translation>금고 %1은(는) 읽기 전용 드라이브에 있으므로 그 안의 어떤 것도 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>The lock stopped encrypting files into %1 before it was done: the files not yet in the vault were left out. Add them again.</source>
        <translation>잠금으로 인해 %1(으)로 파일 암호화가 완료되기 전에 중지되었습니다. 아직 금고에 없는 파일은 제외되었습니다. 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>Only files and folders can be encrypted into a vault. These were left out:
%1</source>
        <translation>금고에는 파일과 폴더만 암호화할 수 있습니다. 다음 항목은 제외되었습니다:
%1</translation>
    </message>
    <message>
        <source>The lock stopped saving files to %1 before it was done: the files not yet saved there were left out. Save them again.</source>
        <translation>잠금으로 인해 %1에 파일 저장이 완료되기 전에 중지되었습니다. 아직 저장되지 않은 파일은 제외되었습니다. 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>삭제하는 중...</translation>
    </message>
    <message>
        <source>Open the Kept Copy</source>
        <translation>보관된 사본 열기</translation>
    </message>
    <message>
        <source>Replace with the Vault&apos;s Version</source>
        <translation>금고의 버전으로 바꾸기</translation>
    </message>
    <message>
        <source>Another program saved the folder %1, and its index cannot be read here: it is damaged or was written with another key. Nothing was written over it. The changes made here in that folder are not saved yet; every other change is saved as usual.

The folder is tried again at each save. If it stays so, save the changed files of that folder out of the vault (Save File(s) to), and repair the vault (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>다른 프로그램이 폴더 %1을(를) 저장했지만 여기서는 그 인덱스를 읽을 수 없습니다. 손상되었거나 다른 키로 기록되었습니다. 그 위에는 아무것도 기록되지 않았습니다. 이 폴더에서 여기서 만든 변경 사항은 아직 저장되지 않았으며, 다른 모든 변경 사항은 평소처럼 저장됩니다.

이 폴더는 저장할 때마다 다시 시도됩니다. 계속 그렇다면 이 폴더의 변경된 파일을 금고 밖에 저장하고(파일 저장 위치) 금고를 복구하십시오(금고 속성, &quot;금고 복구&quot;).</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1은(는) 금고와 동기화할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was finished, but the removal of the vault&apos;s old folder was cut short. That removal is finished now; the vault holds the backup&apos;s data.</source>
        <translation>금고 &quot;%1&quot;의 복원은 끝났지만 금고의 이전 폴더 제거가 중단되었습니다. 이제 그 제거를 마쳤으며, 금고에는 백업의 데이터가 들어 있습니다.</translation>
    </message>
    <message>
        <source>The vault list %1 is missing, so your password cannot be checked against it. You can start with an empty list. The password you type next then becomes your logon password, and you add your vaults again with Add Existing Vault, which checks each vault&apos;s own password.</source>
        <translation>금고 목록 %1이(가) 없으므로 이 목록으로 암호를 확인할 수 없습니다. 빈 목록으로 시작할 수 있습니다. 다음에 입력하는 암호가 로그온 암호가 되며, 금고는 각 금고의 암호를 확인하는 기존 금고 추가로 다시 추가합니다.</translation>
    </message>
    <message>
        <source>An empty vault list was made in %1, under the password you typed. Your vaults themselves were not touched: add each of them again with Add Existing Vault.</source>
        <translation>입력한 암호로 %1에 빈 금고 목록을 만들었습니다. 금고 자체는 변경되지 않았습니다. 각 금고를 기존 금고 추가로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>These vaults could not be read, so they were not opened:

%1

Check that each folder is there and that you may open it, then lock and log on again.</source>
        <translation>다음 금고는 읽을 수 없어 열리지 않았습니다:

%1

각 폴더가 있고 열 수 있는지 확인한 다음 잠그고 다시 로그온하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2: %3</source>
        <translation>&quot;%1&quot;(%2): %3</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>The new vault list was saved, but the disk could not confirm it.</source>
        <translation>새 금고 목록은 저장되었지만 디스크가 이를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The date of this change could not be saved in the settings: once the program is started again, the reminder to change your password counts from your earlier change.</source>
        <translation>이 변경 날짜를 설정에 저장할 수 없습니다. 프로그램을 다시 시작하면 암호 변경 알림은 이전 변경 시점부터 계산됩니다.</translation>
    </message>
    <message>
        <source>it could not be read: %1 Save it again later.</source>
        <translation>읽을 수 없었습니다: %1 나중에 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>The delete was cancelled after %1 of %2 items. The others were left as they were.</source>
        <translation>삭제가 %2개 항목 중 %1개 후에 취소되었습니다. 나머지는 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>These names are not valid UTF-8, which every name in a vault must be, and were left out; rename them and add them again:
%1</source>
        <translation>이 이름들은 유효한 UTF-8이 아니어서(금고의 모든 이름은 UTF-8이어야 합니다) 제외되었습니다. 이름을 바꾼 후 다시 추가하십시오:
%1</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into its folder was cut short while it moved the vault&apos;s files. The vault&apos;s files from before the restore are kept in %2: check the vault, and move back from there what it lacks.</source>
        <translation>금고 &quot;%1&quot;을(를) 해당 폴더로 복원하던 중 금고 파일을 옮기는 동안 중단되었습니다. 복원 전의 금고 파일은 %2에 보관되어 있습니다. 금고를 확인하고 부족한 것을 그곳에서 다시 옮기세요.</translation>
    </message>
    <message>
        <source>The vault list was saved, but the disk could not confirm it.</source>
        <translation>금고 목록은 저장되었지만 디스크가 이를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did. Nothing was lost:

%2</source>
        <translation>다른 프로그램이 이 프로그램과 같은 금고 %1의 항목을 변경했습니다. 잃어버린 것은 없습니다:

%2</translation>
    </message>
    <message>
        <source>A restore of a vault was cut short, but the program&apos;s note of it could not be read (kept as %1). If a vault you restored is missing, restore it again.</source>
        <translation>금고 복원이 중단되었지만 프로그램의 복원 기록을 읽을 수 없었습니다(%1(으)로 보관됨). 복원한 금고가 없으면 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was finished, but the program was stopped before it could note that. The vault holds the backup&apos;s data.</source>
        <translation>금고 &quot;%1&quot;을(를) %2(으)로 복원하는 작업은 완료되었지만 프로그램이 이를 기록하기 전에 중지되었습니다. 금고에는 백업의 데이터가 들어 있습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; into %2 was cut short before it was complete. Nothing of it was kept; restore it again if you still want to.</source>
        <translation>금고 &quot;%1&quot;을(를) %2(으)로 복원하는 작업이 완료되기 전에 중단되었습니다. 그 내용은 아무것도 남기지 않았습니다. 여전히 원하시면 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>Some of the changes could not be put in %1; they stay where they are:
%2</source>
        <translation>일부 변경 내용을 %1에 넣지 못했습니다. 지금 있는 곳에 그대로 남아 있습니다:
%2</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if you exit now.

To keep them, choose Go Back, make room on that drive or check that it is attached and can be written to, then choose Exit again.</source>
        <translation>마지막으로 저장한 후 이 금고에서 변경한 내용은 드라이브에 없으므로 지금 종료하면 손실될 수 있습니다.

변경 내용을 유지하려면 [뒤로]를 선택하고, 해당 드라이브의 공간을 확보하거나 드라이브가 연결되어 있고 쓰기가 가능한지 확인한 다음 [종료]를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Exit Anyway</source>
        <translation>그래도 종료</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost.</source>
        <translation>마지막으로 저장한 후 이 금고에서 변경한 내용은 드라이브에 없으므로 손실될 수 있습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved: %2 cannot be written.

Check that the drive is attached and can be written to. The vault is saved as soon as this is possible; until then your latest changes are kept only while the program runs.</source>
        <translation>금고 &quot;%1&quot;을(를) 저장할 수 없습니다. %2에 쓸 수 없습니다.

드라이브가 연결되어 있고 쓰기가 가능한지 확인하십시오. 가능해지는 즉시 금고가 저장됩니다. 그때까지 최근 변경 내용은 프로그램이 실행되는 동안에만 유지됩니다.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>A restore of the vault &quot;%1&quot; was cut short before it was complete. What it left in %2 was not removed, since it could not be sure that the folder is still its own; the vault is not in your list. Check that folder, remove it if it holds nothing of yours, and restore the vault again if you still want to.</source>
        <translation>금고 &quot;%1&quot;의 복원이 완료되기 전에 중단되었습니다. 폴더가 여전히 복원 작업의 것인지 확신할 수 없어 %2에 남은 것은 제거하지 않았습니다. 이 금고는 목록에 없습니다. 그 폴더를 확인하고, 사용자의 것이 아무것도 없으면 제거한 뒤, 여전히 원하시면 금고를 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>The file %1 cannot be added: the drive %2 that holds the vault is full, or would keep less room than the vault needs to save its changes.

Make room on that drive, for example by deleting files you no longer need, and add the file again.</source>
        <translation>파일 %1을(를) 추가할 수 없습니다: 보관함이 있는 드라이브 %2이(가) 가득 찼거나, 보관함이 변경 내용을 저장하는 데 필요한 공간보다 적게 남게 됩니다.

더 이상 필요 없는 파일을 삭제하는 등으로 그 드라이브에 공간을 확보한 다음 파일을 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>%1 was being written through the folder in My Vaults when the vault was locked: check that it is whole.</source>
        <translation>금고가 잠겼을 때 %1이(가) My Vaults의 폴더를 통해 기록되고 있었습니다: 파일이 온전한지 확인하십시오.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that does not carry this program&apos;s check, so it may not have been written by this program (kept as %1). Nothing it names was moved or removed. If a vault you restored is missing, restore it again.</source>
        <translation>설정 폴더에 이 프로그램의 검사값이 없는 복원 기록이 있어, 이 프로그램이 쓴 것이 아닐 수 있습니다(%1(으)로 보관됨). 기록에 적힌 것은 아무것도 옮기거나 지우지 않았습니다. 복원한 금고가 없으면 다시 복원하십시오.</translation>
    </message>
    <message>
        <source>The archive pass of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>금고 %1의 보관 작업을 건너뛰었습니다: 프로그램의 다른 사본이 금고를 변경하고 있습니다.</translation>
    </message>
    <message>
        <source>The new password is the same as your current password, so your password was not changed. Please enter a different new password.</source>
        <translation>새 암호가 현재 암호와 같아서 암호가 변경되지 않았습니다. 다른 새 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>The synchronization of the vault %1 was skipped: the vault is being changed by another copy of the program.</source>
        <translation>금고 %1의 동기화를 건너뛰었습니다: 프로그램의 다른 사본이 금고를 변경하고 있습니다.</translation>
    </message>
    <message>
        <source>The vault %1 is synchronized with the folder %2 on this computer, a link made before this version kept the folders you choose. Its files are copied there unencrypted. %3

Do you want to synchronize the vault with %2?</source>
        <translation>금고 %1은(는) 이 컴퓨터의 폴더 %2와(과) 동기화됩니다. 이 버전이 선택한 폴더를 기록하기 전에 만들어진 동기화 대상입니다. 파일은 암호화되지 않은 채로 그곳에 복사됩니다. %3

금고를 %2와(과) 동기화하시겠습니까?</translation>
    </message>
    <message>
        <source>The package is larger than the %1 MiB an update may have, so it was not downloaded.</source>
        <translation>패키지가 업데이트에 허용되는 %1MiB보다 커서 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; lies inside the folder of the vault %2, so no vault can be made there. Choose a folder outside it.</source>
        <translation>폴더 &quot;%1&quot;은(는) 금고 %2의 폴더 안에 있으므로 그곳에 금고를 만들 수 없습니다. 그 밖에 있는 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1: it is open here read-only until that copy closes it.</source>
        <translation>프로그램의 다른 사본이 금고 %1을(를) 변경하고 있습니다: 그 사본이 닫을 때까지 여기서는 읽기 전용으로 열려 있습니다.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: the other copy of the program has closed it.</source>
        <translation>이제 여기서 금고 %1을(를) 다시 변경할 수 있습니다: 프로그램의 다른 사본이 닫았습니다.</translation>
    </message>
    <message>
        <source>The drive of the vault %1 takes no locks, so this program cannot keep other programs from changing the vault at the same time. Where one does, its changes may be kept beside as conflict copies.</source>
        <translation>금고 %1의 드라이브는 잠금을 지원하지 않으므로, 이 프로그램은 다른 프로그램이 동시에 금고를 변경하는 것을 막을 수 없습니다. 그런 프로그램이 있으면 그 변경 내용이 충돌 사본으로 옆에 보관될 수 있습니다.</translation>
    </message>
    <message>
        <source>The vault %1 is open read-only: %2</source>
        <translation>금고 %1이(가) 읽기 전용으로 열려 있습니다: %2</translation>
    </message>
    <message>
        <source>%1 (%2, its header cannot be read)</source>
        <translation>%1 (%2, 헤더를 읽을 수 없음)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>The vault %1 holds stored data that no index names, %2 in all: what a save that could not be written, or a program that ended before it saved, left behind on the drive.

%3

Take it back into the vault under the names it was stored under, or remove it to give its room on the drive back? With Later it stays as it is, and you are asked again at the next logon.</source>
        <translation>보관함 %1에 어떤 인덱스에도 이름이 없는 저장된 데이터가 총 %2 있습니다. 기록할 수 없었던 저장이나 저장하기 전에 종료된 프로그램이 드라이브에 남긴 것입니다.

%3

저장되었던 이름으로 보관함에 다시 가져오시겠습니까, 아니면 제거하여 드라이브의 공간을 되찾으시겠습니까? 나중에를 선택하면 그대로 남고 다음 로그온 때 다시 묻습니다.</translation>
    </message>
    <message>
        <source>Take Back</source>
        <translation>다시 가져오기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>%1 of the %2 stored files were removed; the others are named by the vault again or changed since, and were kept.</source>
        <translation>저장된 파일 %2개 중 %1개를 제거했습니다. 나머지는 보관함에 다시 이름이 올랐거나 그 후 변경되어 보존했습니다.</translation>
    </message>
    <message>
        <source>Another copy of the program is changing the vault %1. It is open here read-only until that copy closes it.</source>
        <translation>프로그램의 다른 사본이 금고 %1을(를) 변경하고 있습니다. 그 사본이 닫을 때까지 여기서는 읽기 전용으로 열려 있습니다.</translation>
    </message>
    <message>
        <source>Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only until that copy closes it.</source>
        <translation>프로그램의 다른 사본(%1에서, %2부터)이 금고 %3을(를) 변경하고 있습니다. 그 사본이 닫을 때까지 여기서는 읽기 전용으로 열려 있습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open with the changes it could not save, but its folder %2 cannot be read: %3

Check that the folder is there and that you may open it: the changes are saved once it can be written. Until then, do not exit the program.</source>
        <translation>금고 &quot;%1&quot;은(는) 저장하지 못한 변경 내용을 가진 채 열려 있지만, 폴더 %2을(를) 읽을 수 없습니다: %3

폴더가 있는지, 열 권한이 있는지 확인하십시오. 폴더에 쓸 수 있게 되면 변경 내용이 저장됩니다. 그때까지 프로그램을 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be opened: one of its lock files is not this program&apos;s own. %2

Remove it from the vault&apos;s folder %3, then lock and log on again.</source>
        <translation>금고 &quot;%1&quot;을(를) 열 수 없습니다: 잠금 파일 중 하나가 이 프로그램의 것이 아닙니다. %2

금고 폴더 %3에서 그것을 제거한 다음 잠그고 다시 로그온하십시오.</translation>
    </message>
    <message>
        <source>%1 cannot start: its lock file is not its own. %2

Remove it, then start %1 again.</source>
        <translation>%1을(를) 시작할 수 없습니다: 잠금 파일이 프로그램 자신의 것이 아닙니다. %2

그것을 제거한 다음 %1을(를) 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked, and that file could not be set aside, so the list was not written again. Your vaults are open as before; make room or check the folder, then lock and log on again.</source>
        <translation>창이 잠겨 있는 동안 금고 목록 %1이(가) 다른 파일로 바뀌었고, 그 파일을 옆으로 옮겨 둘 수 없어 목록을 다시 쓰지 않았습니다. 금고는 이전처럼 열려 있습니다. 공간을 확보하거나 폴더를 확인한 다음, 잠그고 다시 로그온하십시오.</translation>
    </message>
    <message>
        <source>The vault list %1 was missing while the window was locked.</source>
        <translation>창이 잠겨 있는 동안 금고 목록 %1이(가) 없어졌습니다.</translation>
    </message>
    <message>
        <source>The vault list %1 was replaced by another file while the window was locked; that file was set aside as %2.</source>
        <translation>창이 잠겨 있는 동안 금고 목록 %1이(가) 다른 파일로 바뀌었습니다. 그 파일은 %2(으)로 옮겨 두었습니다.</translation>
    </message>
    <message>
        <source>It could not be written again from the list this program holds. Your vaults are open as before; do not exit the program until the list is saved (lock and log on again).</source>
        <translation>이 프로그램이 가진 목록으로 다시 쓸 수 없었습니다. 금고는 이전처럼 열려 있습니다. 목록이 저장될 때까지 프로그램을 종료하지 마십시오(잠그고 다시 로그온하십시오).</translation>
    </message>
    <message>
        <source>It was written again from the list this program holds, with every vault you had before the lock.</source>
        <translation>이 프로그램이 가진 목록으로, 잠그기 전에 있던 모든 금고를 담아 다시 썼습니다.</translation>
    </message>
    <message>
        <source>The lock file of the vault %1, or its folder, was removed or replaced while this program changed the vault. Nothing more is written to it here until this program holds its lock again; what it saved before is kept. If another copy of the program has the vault open now, close the vault in one of them.</source>
        <translation>이 프로그램이 금고 %1을(를) 변경하는 동안 그 잠금 파일 또는 폴더가 제거되거나 교체되었습니다. 이 프로그램이 다시 잠금을 가질 때까지 여기서는 더 이상 아무것도 기록되지 않습니다. 이전에 저장한 내용은 유지됩니다. 다른 프로그램 사본이 지금 금고를 열고 있다면 둘 중 하나에서 금고를 닫으십시오.</translation>
    </message>
    <message>
        <source>The settings folder holds a note of a restore that this program already settled, so someone put it back (kept as %1). Nothing it names was moved or removed.</source>
        <translation>설정 폴더에 이 프로그램이 이미 처리한 복원 기록이 있으므로 누군가 그것을 다시 넣었습니다(%1(으)로 보관됨). 기록에 적힌 것은 아무것도 이동되거나 제거되지 않았습니다.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the ones a restore copies into, but no restore of this program noted it:

%2

It was left as it is. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>금고 &quot;%1&quot; 옆이나 안에 복원이 복사할 때 쓰는 이름의 폴더가 있지만, 이 프로그램의 어떤 복원도 그것을 기록하지 않았습니다:

%2

그대로 두었습니다. 직접 확인하고, 필요한 것이 없다는 것을 알게 되면 제거하십시오.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; cannot be saved because the drive that holds it is full.

Make room on that drive outside the vault (the vault is in %2), for example by deleting or moving other files you no longer need: files deleted in the vault give their room back only once it is saved. The vault is saved as soon as there is room; until then your latest changes are kept only while the program runs.</source>
        <translation>금고 &quot;%1&quot;이(가) 있는 드라이브가 가득 차서 금고를 저장할 수 없습니다.

그 드라이브에서 금고 밖에 공간을 확보하십시오(금고 위치: %2). 예를 들어 더 이상 필요 없는 다른 파일을 삭제하거나 옮기십시오. 금고 안에서 삭제한 파일의 공간은 금고가 저장된 후에야 돌아옵니다. 공간이 생기는 즉시 금고가 저장됩니다. 그때까지 최근 변경 내용은 프로그램이 실행되는 동안에만 유지됩니다.</translation>
    </message>
    <message>
        <source>Changes made in this vault since it was last saved are not on its drive, and may be lost if the update is installed now.

To keep them, choose Go Back: the update is not installed. Make room on that drive or check that it is attached and can be written to, then install the update again.</source>
        <translation>마지막으로 저장한 후 이 금고에서 변경한 내용은 드라이브에 없으므로 지금 업데이트를 설치하면 손실될 수 있습니다.

변경 내용을 유지하려면 [뒤로]를 선택하십시오. 업데이트는 설치되지 않습니다. 해당 드라이브의 공간을 확보하거나 드라이브가 연결되어 있고 쓰기가 가능한지 확인한 다음 업데이트를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>The drive of the vault &quot;%1&quot; was removed while the vault was open. Nothing more is written to the vault, and the changes not saved yet are kept in this program: put the drive back, and they are saved to it. Until then, do not exit the program.</source>
        <translation>금고 &quot;%1&quot;이(가) 열려 있는 동안 해당 드라이브가 제거되었습니다. 금고에는 더 이상 아무것도 기록되지 않으며, 아직 저장되지 않은 변경 사항은 이 프로그램에 보관됩니다. 드라이브를 다시 연결하면 변경 사항이 그곳에 저장됩니다. 그때까지 프로그램을 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>The password was changed. The key files of these vaults are left as they are for now, since another copy of the program writes them: %1. Each follows the new password as soon as this program writes the vault again.</source>
        <translation>암호가 변경되었습니다. 다음 금고는 프로그램의 다른 사본이 쓰고 있으므로 키 파일을 당분간 그대로 둡니다: %1. 이 프로그램이 금고에 다시 쓰게 되면 각각 새 암호를 따릅니다.</translation>
    </message>
    <message>
        <source>The program&apos;s notes of past restores could not be written under the new password. Until a restore completes again, a restore cut short is not finished at the next start: its note is set aside and named to you, and nothing it names is moved or removed.</source>
        <translation>이전 복원에 대한 프로그램의 기록을 새 암호로 쓸 수 없었습니다. 복원이 다시 완료될 때까지 중단된 복원은 다음 시작 시 마무리되지 않습니다. 그 기록은 따로 보관되어 알려 드리며, 기록에 적힌 것은 옮기거나 제거하지 않습니다.</translation>
    </message>
    <message>
        <source>This program writes the vault %1 again, but its key file %2 could not be brought to your current password: it still opens with your earlier one. It is tried again at your next logon.</source>
        <translation>이 프로그램이 금고 %1에 다시 쓰지만 키 파일 %2을(를) 현재 암호로 바꿀 수 없었습니다. 여전히 이전 암호로 열립니다. 다음 로그온 때 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Beside or inside the vault &quot;%1&quot; there is a folder named as the one a restore sets aside, but no restore of this program noted it:

%2

It was left as it is, and nothing of it was taken into the vault. Check it yourself, and remove it once you know it holds nothing you need.</source>
        <translation>금고 &quot;%1&quot; 옆이나 안에 복원이 따로 두는 폴더와 같은 이름의 폴더가 있지만, 이 프로그램의 어떤 복원도 이를 기록하지 않았습니다:

%2

그대로 두었으며 그 안의 어떤 것도 금고로 가져오지 않았습니다. 직접 확인하고, 필요한 것이 없다는 것을 알게 되면 제거하십시오.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by the folder of another vault while the vault was open. Nothing of &quot;%1&quot; is written there, and its changes not saved yet are kept in this program: put the vault&apos;s own folder back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>금고 &quot;%1&quot;이(가) 열려 있는 동안 그 폴더 %2이(가) 다른 금고의 폴더로 바뀌었습니다. 그곳에는 &quot;%1&quot;의 내용이 아무것도 기록되지 않으며, 아직 저장되지 않은 변경 사항은 이 프로그램에 보관됩니다. 금고 자신의 폴더를 %2에 다시 두면 변경 사항이 그곳에 저장됩니다. 그때까지 프로그램을 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>The folder %2 of the vault &quot;%1&quot; was replaced by another copy of the vault while the vault was open. Nothing is written to that copy, and the changes not saved yet are kept in this program: put the folder the vault was opened from back at %2, and they are saved to it. Until then, do not exit the program.</source>
        <translation>금고 &quot;%1&quot;이(가) 열려 있는 동안 그 폴더 %2이(가) 금고의 다른 사본으로 바뀌었습니다. 그 사본에는 아무것도 기록되지 않으며, 아직 저장되지 않은 변경 사항은 이 프로그램에 보관됩니다. 금고를 열었던 폴더를 %2에 다시 두면 변경 사항이 그곳에 저장됩니다. 그때까지 프로그램을 종료하지 마십시오.</translation>
    </message>
    <message>
        <source>Another program changed the same items of the vault %1 as this program did, and writes the vault now. The versions made here are kept only in this program until it writes the vault again, so do not exit the program before then:

%2</source>
        <translation>다른 프로그램이 이 프로그램과 같은 금고 %1의 항목을 변경했으며 지금 금고에 쓰고 있습니다. 여기에서 만든 버전은 이 프로그램이 금고에 다시 쓸 때까지 이 프로그램에만 보관되므로 그 전에 프로그램을 종료하지 마십시오:

%2</translation>
    </message>
    <message>
        <source>The stored data of these files of the vault %1 do not hold what their records say: they were changed or cut short outside this program. Each file is read as far as its stored data go, and its record is kept. Restore these files from a backup:

%2</source>
        <translation>금고 %1의 다음 파일들의 저장된 데이터가 기록과 일치하지 않습니다. 이 프로그램 밖에서 변경되었거나 잘렸습니다. 각 파일은 저장된 데이터가 있는 곳까지 읽히며, 기록은 그대로 유지됩니다. 이 파일들을 백업에서 복원하십시오:

%2</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: its folder and lock file are in place again, and this program holds the lock once more.</source>
        <translation>이제 여기에서 금고 %1을(를) 다시 변경할 수 있습니다. 폴더와 잠금 파일이 다시 제자리에 있으며 이 프로그램이 다시 잠금을 가지고 있습니다.</translation>
    </message>
    <message>
        <source>The vault %1 can be changed here again: this program holds its lock now.</source>
        <translation>이제 여기에서 금고 %1을(를) 다시 변경할 수 있습니다. 이제 이 프로그램이 잠금을 가지고 있습니다.</translation>
    </message>
    <message>
        <source>Until this program writes the vault again, the changes made here are kept only while it runs.</source>
        <translation>이 프로그램이 금고에 다시 쓸 때까지 여기에서 만든 변경 내용은 프로그램이 실행되는 동안에만 보관됩니다.</translation>
    </message>
    <message>
        <source>Another copy of the program took the vault %1 over while this program was stopped or had lost its lock, and changes it now. The changes made here that are not saved yet are kept in this program while it runs, and saved once it writes the vault again (when the other copy closes it). Until then the vault is open here read-only.</source>
        <translation>이 프로그램이 멈춰 있었거나 잠금을 잃은 동안 프로그램의 다른 사본이 금고 %1을(를) 넘겨받아 지금 변경하고 있습니다. 여기에서 만든 아직 저장되지 않은 변경 내용은 이 프로그램이 실행되는 동안 보관되며, 다시 금고에 쓰게 되면(다른 사본이 닫을 때) 저장됩니다. 그때까지 금고는 여기에서 읽기 전용으로 열려 있습니다.</translation>
    </message>
    <message>
        <source>The vault %1 is used from two places whose locks do not reach each other: another copy of the program (on %2, since %3) holds it too. It is open read-only here, and there as well. This is looked at again every few seconds: as soon as only one of them holds it, that one writes it again. To have it so, close it in one of the two places (log off there).</source>
        <translation>금고 %1을(를) 서로의 잠금이 닿지 않는 두 곳에서 사용하고 있습니다. 프로그램의 다른 사본(%2에서, %3부터)도 이 금고를 잡고 있습니다. 여기에서는 읽기 전용으로 열려 있으며 그곳에서도 마찬가지입니다. 이것은 몇 초마다 다시 확인되며, 둘 중 하나만 잡고 있게 되는 즉시 그쪽이 다시 씁니다. 그렇게 하려면 두 곳 중 한 곳에서 닫으십시오(그곳에서 로그오프).</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>기존 금고 추가</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>동기화 대상 추가</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>금고 데이터 백업</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>금고 백업</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>금고 연결 끊기</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>암호를 입력하세요</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨나요?</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>온라인 지원...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>내 금고</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 금고</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open in Explorer</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>금고 데이터 복원</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>파일 저장 위치</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 보기</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Copying  file...</source>
        <translation>파일 복사 중...</translation>
    </message>
    <message>
        <source>Moving Items...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Copying Item...%1</source>
        <translation>항목 복사 중...%1</translation>
    </message>
    <message>
        <source>Moving Item...%1</source>
        <translation>항목 이동 중...%1</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목 이동 중...</translation>
    </message>
    <message>
        <source>Can not move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;을(를) &apos;%2&apos;(으)로 이동할 수 없습니다!</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>파일 참조 삭제</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>복호화 중...</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일 이동 중...</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>보호된 내 파일</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>플래시 드라이브</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>영문자를 사용하세요</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 가상 키보드</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>현재 항목 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>보관 파일의 클래스 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 금고를 추가하세요</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더를 만드세요</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목 처리 중...</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to move &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;을(를) &apos;%2&apos;(으)로 이동하지 못했습니다!</translation>
    </message>
    <message>
        <source>Failed to copy &apos;%1&apos; to &apos;%2&apos;!</source>
        <translation>&apos;%1&apos;을(를) &apos;%2&apos;(으)로 복사하지 못했습니다!</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>약함</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>매우 좋음</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 기록할 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 is damaged: its index cannot be read. Nothing can be put into it until the vault is repaired (Vault properties, &quot;Repair vault&quot;).</source>
        <translation>폴더 %1이(가) 손상되었습니다: 인덱스를 읽을 수 없습니다. 금고를 복구할 때까지(금고 속성, &quot;금고 복구&quot;) 이 폴더에는 아무것도 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 was deleted, but its damaged folders could not be read: %2. The files stored for them were left in %3.</source>
        <translation>금고 %1을(를) 삭제했지만 손상된 폴더를 읽을 수 없었습니다: %2. 해당 폴더에 저장된 파일은 %3에 남아 있습니다.</translation>
    </message>
    <message>
        <source>This folder is damaged: its index cannot be read. Repair the vault to bring its files back.</source>
        <translation>이 폴더는 손상되었습니다. 인덱스을 읽을 수 없습니다. 파일을 되찾으려면 금고를 복구하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 was changed by another program and here: the other program&apos;s version is kept as &quot;%1&quot;, the version made here as &quot;%3&quot;.</source>
        <translation>%2의 &quot;%1&quot;이(가) 다른 프로그램과 여기에서 모두 변경되었습니다. 다른 프로그램의 버전은 &quot;%1&quot;(으)로, 여기서 만든 버전은 &quot;%3&quot;(으)로 보존됩니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2, removed here, was changed by another program: its version is kept.</source>
        <translation>여기서 삭제한 %2의 &quot;%1&quot;이(가) 다른 프로그램에 의해 변경되었습니다. 그 버전이 보존됩니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; in %2 was renamed by another program to &quot;%3&quot;: that name is kept, and the name given here, &quot;%1&quot;, is not. Nothing inside it is lost.</source>
        <translation>%2의 폴더 &quot;%1&quot;이(가) 다른 프로그램에 의해 &quot;%3&quot;(으)로 이름이 바뀌었습니다. 그 이름이 유지되고 여기서 준 이름 &quot;%1&quot;은(는) 유지되지 않습니다. 안의 내용은 잃지 않습니다.</translation>
    </message>
    <message>
        <source>Another program saved an item named &quot;%1&quot; in %2 too: that one keeps the name, and the one made here is kept as &quot;%3&quot;.</source>
        <translation>다른 프로그램도 %2에 &quot;%1&quot;(이)라는 항목을 저장했습니다. 그 항목이 이름을 유지하고 여기서 만든 항목은 &quot;%3&quot;(으)로 보존됩니다.</translation>
    </message>
    <message>
        <source>The system gave this reason: %1.</source>
        <translation>시스템이 알려 준 이유: %1.</translation>
    </message>
    <message>
        <source>%1 is not the program&apos;s lock file (%2), so nothing of this vault is written here.</source>
        <translation>%1은(는) 프로그램의 잠금 파일이 아닙니다(%2). 따라서 여기서는 이 금고에 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>a link or no regular file</source>
        <translation>링크이거나 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it has other names</source>
        <translation>다른 이름도 가지고 있습니다</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>It names the program on %1, since %2, as its holder. </source>
        <translation>이 파일은 %2부터 %1의 프로그램을 보유자로 나타냅니다. </translation>
    </message>
    <message>
        <source>Only the accounts of the vault folder&apos;s group can share the vault: once no copy of the program has the vault open, the account the file belongs to can remove it, and the next load makes it anew for the group.</source>
        <translation>금고 폴더 그룹의 계정만 금고를 공유할 수 있습니다. 어떤 프로그램 사본도 금고를 열고 있지 않을 때 파일이 속한 계정이 파일을 제거할 수 있으며, 다음 로드 시 그룹용으로 새로 만들어집니다.</translation>
    </message>
    <message>
        <source>%1 cannot be used here (%2), so nothing of this vault is written here.</source>
        <translation>%1을(를) 여기서 사용할 수 없으므로(%2) 이 금고의 내용은 여기에 기록되지 않습니다.</translation>
    </message>
    <message>
        <source>It is looked at again every few seconds: once it is moved away or removed, the program makes its lock file there and writes the vault again.</source>
        <translation>이것은 몇 초마다 다시 확인됩니다. 옮기거나 제거하면 프로그램이 그 자리에 자체 잠금 파일을 만들고 금고에 다시 씁니다.</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 단독으로 쓰는 새 플래시 드라이브를 설정하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하세요 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Keepwell is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>Keepwell이 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일 다운로드 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브로 데이터 복사 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치를 설정했습니다!

이제 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>This flash drive is already set up. Choose another drive.</source>
        <translation>이 플래시 드라이브는 이미 설정되어 있습니다. 다른 드라이브를 선택하세요.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>다음 파일을 플래시 드라이브에 기록하지 못했습니다:

%1</translation>
    </message>
    <message>
        <source>The vault list could not be saved.</source>
        <translation>금고 목록을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 없음</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료(일):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>기본 암호화 방식:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128비트</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256비트</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512비트</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024비트</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>응용 프로그램 데이터</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보존할 백업 수:</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>즐겨찾기 폴더</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>드라이브 문자</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 켜면 금고마다 암호를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>금고별 암호 사용</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>선택하면 로그인할 때마다 응용 프로그램이 시작됩니다</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>This button erases the remembered password that is offered on the login screen</source>
        <translation>이 단추는 로그인 화면에 제시되는 저장된 암호를 지웁니다</translation>
    </message>
    <message>
        <source>reset remembered password</source>
        <translation>저장된 암호 지우기</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>On this system vaults are not mounted with a drive letter: with this choice they open in this window only. It applies from the next logon.</source>
        <translation>이 시스템에서는 금고가 드라이브 문자로 마운트되지 않습니다. 이 선택으로는 이 창에서만 열립니다. 다음 로그온부터 적용됩니다.</translation>
    </message>
    <message>
        <source>The new mount location applies from the next logon.</source>
        <translation>새 마운트 위치는 다음 로그온부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>PleaseWaitDialog</name>
    <message>
        <source>Backup Vault Data</source>
        <translation>금고 데이터 백업</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>금고 추가</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원 마법사를 시작합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;이 마법사는 이전 백업에서 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 &apos;다음&apos;을 누르세요.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원할 백업을 선택하고 &apos;다음&apos;을 누르세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키가 없습니다. &lt;/p&gt;&lt;p&gt;백업에 키 사본이 있지만 암호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 암호를 입력하고 &apos;다음&apos;을 누르세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 암호를 입력했습니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이전으로 돌아가 다시 시도하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;복원&apos;을 누르면 선택한 금고의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;진행하기 전에 바꿀 것이 있으면 &apos;뒤로&apos;를 누르세요.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;백업 데이터를 복원하는 중입니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용할 수 있는 다른 백업 파일이 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터를 복원했습니다!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;이제 마법사를 닫고 복원한 데이터를 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 금고 선택</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 금고</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>The vault name &quot;%1&quot; stored in this backup cannot be used as a folder name.</source>
        <translation>이 백업에 저장된 금고 이름 &quot;%1&quot;은(는) 폴더 이름으로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>금고를 저장할 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. Nothing was restored.</source>
        <translation>백업을 모두 복사하지 못했습니다. 아무것도 복원하지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup could not be copied completely. The vault %1 was left as it was.</source>
        <translation>백업을 모두 복사하지 못했습니다. 금고 %1은(는) 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved.</source>
        <translation>금고 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be restored from this backup. It was left as it was.</source>
        <translation>이 백업에서 금고 %1을(를) 복원할 수 없습니다. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 기록할 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault could not be restored from this backup.</source>
        <translation>이 백업에서 금고를 복원할 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n Days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>This backup is damaged and cannot be restored.</source>
        <translation>이 백업은 손상되어 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>This backup cannot be restored.</source>
        <translation>이 백업은 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault %1 was left as it was.</source>
        <translation>금고 %1은(는) 그대로 유지되었습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 could not be replaced: %2.</source>
        <translation>금고 폴더 %1을(를) 바꿀 수 없었습니다: %2.</translation>
    </message>
    <message>
        <source>While the backup was being restored, %1 was replaced by something this program did not make. The restore stopped and touched nothing else.</source>
        <translation>백업을 복원하는 동안 %1이(가) 이 프로그램이 만들지 않은 것으로 바뀌었습니다. 복원을 중단했으며 다른 것은 건드리지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault %1 was restored, but %2 was replaced by something this program did not make meanwhile. It was left as it is.</source>
        <translation>금고 %1을(를) 복원했지만, 그 사이 %2이(가) 이 프로그램이 만들지 않은 것으로 바뀌었습니다. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>The restore did not begin: the program could not note it in its settings folder %1 (%2). Nothing was restored.</source>
        <translation>복원이 시작되지 않았습니다. 프로그램이 설정 폴더 %1에 이를 기록할 수 없었습니다(%2). 아무것도 복원되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault %1 was not opened again: its folder is no longer the one it was loaded from.</source>
        <translation>금고 %1은(는) 다시 열리지 않았습니다. 해당 폴더가 더 이상 불러온 폴더가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select a file to restore below:</source>
        <translation>아래에서 복원할 파일을 선택하세요:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>복원 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (수정 버전 %2) </translation>
    </message>
    <message>
        <source>the revision is no longer there.</source>
        <translation>리비전이 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>the revision is shorter than a file header.</source>
        <translation>리비전이 파일 헤더보다 짧습니다.</translation>
    </message>
    <message>
        <source>the revision is shorter than when it was listed.</source>
        <translation>리비전이 목록에 표시되었을 때보다 짧습니다.</translation>
    </message>
    <message>
        <source>the revision has changed since it was listed.</source>
        <translation>목록에 표시된 뒤 리비전이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored.</source>
        <translation>이전 버전 %1을(를) 복원할 수 없었습니다.</translation>
    </message>
    <message>
        <source>The earlier version %1 could not be restored: %2</source>
        <translation>이전 버전 %1을(를) 복원할 수 없었습니다: %2</translation>
    </message>
    <message>
        <source>the revision is a link, not a file.</source>
        <translation>리비전이 파일이 아니라 링크입니다.</translation>
    </message>
    <message>
        <source>the revision is not a regular file.</source>
        <translation>리비전이 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The earlier version %1 is written back, but it is not yet safely on disk: %2</source>
        <translation>이전 버전 %1을(를) 다시 썼지만 아직 디스크에 안전하게 저장되지 않았습니다: %2</translation>
    </message>
    <message>
        <source>its folder could not be synced, so a crash could still undo it.</source>
        <translation>폴더를 동기화할 수 없어 충돌이 일어나면 되돌려질 수 있습니다.</translation>
    </message>
    <message>
        <source>the vault could not be saved.</source>
        <translation>금고를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>Keepwell - New Version Available</source>
        <translation>Keepwell - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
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
        <translation>Keepwell - 업데이트 설정</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>일주일에 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주에 한 번</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>한 달에 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다.
현재 %1 %2을(를) 사용 중입니다. 지금은 사용할 수 있는 업데이트가 없습니다.
나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The update server could not be reached. Please check your Internet connection and try again later.</source>
        <translation>업데이트 서버에 연결할 수 없습니다. 인터넷 연결을 확인하고 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key, so it cannot check for updates or install them.</source>
        <translation>이 VYN Keepwell은 업데이트 키 없이 빌드되어 업데이트를 확인하거나 설치할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
    <message>
        <source>Versioning info is up to date.</source>
        <translation>버전 정보가 최신입니다.</translation>
    </message>
    <message numerus="yes">
        <source>There are %n file(s) to be synchronized.</source>
        <translation>
            <numerusform>동기화할 파일이 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Versioning need to update the info of %n file(s).</source>
        <translation>
            <numerusform>버전 관리에서 파일 %n개의 정보를 갱신해야 합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VYNBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더를 선택하세요:</translation>
    </message>
</context>
<context>
    <name>VYNCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일을 열 수 없습니다: %1
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일을 열 수 없습니다: %1
오류: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1
Error: %2</source>
        <translation>파일 %1에 쓸 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>VYNFile</name>
    <message>
        <source>File %1 does not exist</source>
        <translation>파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>파일 [%1]이(가) 잠겨 있습니다.
이 파일을 잠그고 있는 응용 프로그램을 닫은 다음 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>VYNFileWatcher</name>
    <message>
        <source>The file %1 was changed in its vault since you opened it, so your edit did not replace that version: it is kept beside it as %2.</source>
        <translation>파일 %1이(가) 연 이후 금고에서 변경되었습니다. 그래서 편집 내용이 그 버전을 바꾸지 않고 그 옆에 %2(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>The file %1 was changed in its vault since you opened it, and your edit could not be kept beside it (%2). Your edit stays in this copy.</source>
        <translation>파일 %1이(가) 연 이후 금고에서 변경되었고, 편집 내용을 그 옆에 보관할 수 없었습니다(%2). 편집 내용은 이 사본에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The file %1 is no longer in an open vault; the change was not saved.</source>
        <translation>파일 %1이(가) 더 이상 열린 금고에 없습니다. 변경 내용은 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault %1 could not be saved (error %2).</source>
        <translation>금고 %1을(를) 저장할 수 없습니다(오류 %2).</translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files were written back into their vaults:
%1</source>
        <translation>이전 실행에서 열린 파일에 남은 변경 내용을 해당 금고에 다시 기록했습니다:
%1</translation>
    </message>
    <message>
        <source>The last changes of %1 could not be saved in the vault. The copy is kept in %2, readable by you alone, and written back at your next logon; you can also open it from there.</source>
        <translation>%1의 마지막 변경 내용을 금고에 저장하지 못했습니다. 사본은 본인만 읽을 수 있는 %2에 보관되며 다음 로그온 때 다시 기록됩니다. 그곳에서 열 수도 있습니다.</translation>
    </message>
    <message>
        <source>The file %1 was changed elsewhere since it was opened (replaced or removed, perhaps by another program on the same vault), so your change was not saved into it. Your edit stays in this copy; the lock keeps it in %2.</source>
        <translation>파일 %1이(가) 연 이후 다른 곳에서 변경되었습니다(같은 금고를 쓰는 다른 프로그램이 바꾸거나 제거했을 수 있습니다). 그래서 변경 내용이 저장되지 않았습니다. 편집 내용은 이 사본에 남아 있으며, 잠글 때 %2에 보관됩니다.</translation>
    </message>
    <message>
        <source>The change of %1 could not be saved in its vault (%2). The copy is kept; it is written back at its next change or at your next logon.</source>
        <translation>%1의 변경 내용을 금고에 저장하지 못했습니다(%2). 사본은 보관되며, 다음 변경 때나 다음 로그온 때 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>%1 (its vault is not open)</source>
        <translation>%1 (금고가 열려 있지 않음)</translation>
    </message>
    <message>
        <source>%1 (the index of its folder cannot be read)</source>
        <translation>%1 (폴더의 색인을 읽을 수 없음)</translation>
    </message>
    <message>
        <source>%1 (the vault could not be saved, error %2)</source>
        <translation>%1 (금고를 저장하지 못함, 오류 %2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: they stay there, readable by you alone. Open from there any you still need.</source>
        <translation>이전 실행이 %1에 열린 파일을 남겼으나, 금고에 아직 들어가지 않은 변경 내용이 있는지 확인할 수 없었습니다. 그 옆에 보관할 폴더를 만들 수 없었기 때문입니다. 어느 것도 지워지지 않았습니다. 본인만 읽을 수 있는 상태로 그곳에 남아 있습니다. 아직 필요한 파일은 그곳에서 여십시오.</translation>
    </message>
    <message>
        <source>The folder of %1 is busy in its vault, so your change waits: it is written back as soon as the folder is free.</source>
        <translation>%1의 폴더가 금고에서 사용 중이므로 변경 내용이 대기 중입니다. 폴더가 비는 즉시 다시 기록됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes that an earlier run left in opened files could not be written back into their vaults yet:
%1
They are kept here, readable by you alone:
%2
Open them from there, or free the drive (or open the vault) and log on again: they are written back at the next logon.</source>
        <translation>이전 실행이 열린 파일에 남긴 변경 내용을 아직 금고에 다시 기록하지 못했습니다:
%1
본인만 읽을 수 있는 다음 위치에 보관되어 있습니다:
%2
그곳에서 열거나, 드라이브 공간을 확보하고(또는 금고를 열고) 다시 로그온하십시오. 다음 로그온 때 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>An earlier run left opened files in %1 that could not be checked for changes not yet in their vaults, since no folder could be made beside it to keep them in. None of them was wiped: each stays where it is, readable by you alone:
%2
Open from there any you still need.</source>
        <translation>이전 실행이 %1에 열린 파일을 남겼으나, 금고에 아직 들어가지 않은 변경 내용이 있는지 확인할 수 없었습니다. 그 옆에 보관할 폴더를 만들 수 없었기 때문입니다. 어느 것도 지워지지 않았습니다. 각 파일은 본인만 읽을 수 있는 상태로 지금 있는 곳에 남아 있습니다:
%2
아직 필요한 파일은 그곳에서 여십시오.</translation>
    </message>
    <message>
        <source>These files were changed or removed elsewhere since an earlier run opened them, so the changes that run left were not written back:
%1
The changes are kept here:
%2
Choose a folder to keep them in, or leave them there until your next logon.</source>
        <translation>이 파일들은 이전 실행이 연 이후 다른 곳에서 변경되거나 제거되었으므로, 그 실행이 남긴 변경 내용은 다시 기록되지 않았습니다:
%1
변경 내용은 다음 위치에 보관되어 있습니다:
%2
보관할 폴더를 선택하거나 다음 로그온 때까지 그대로 두십시오.</translation>
    </message>
    <message>
        <source>The vault of %1 is being changed by another copy of the program, so your change was not saved into it yet. Your edit is kept in this copy and written back as soon as that copy closes the vault.</source>
        <translation>%1의 금고를 프로그램의 다른 사본이 변경하고 있어 변경 내용이 아직 저장되지 않았습니다. 편집 내용은 이 사본에 보관되며, 그 사본이 금고를 닫는 즉시 다시 기록됩니다.</translation>
    </message>
    <message>
        <source>These files were changed in their vaults since an earlier run opened them, so the changes that run left did not replace them. Each is kept beside its file, under the name given here:
%1</source>
        <translation>이전 실행이 이 파일들을 연 뒤 금고에서 파일이 변경되었으므로 그 실행이 남긴 변경 내용으로 파일을 바꾸지 않았습니다. 각각 여기에 표시된 이름으로 파일 옆에 보관됩니다:
%1</translation>
    </message>
</context>
<context>
    <name>VYNItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>폴더 정보 갱신 중</translation>
    </message>
</context>
<context>
    <name>VYNLiteCreatePasswordDialog</name>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드세요:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A password hint helps you remember your password. Make it clear enough to remind you, but vague enough that nobody else can guess the password from it.&lt;/p&gt;&lt;p&gt;Example: for the password &lt;i&gt;Rex2011!dog&lt;/i&gt; the hint could be &lt;i&gt;puppy&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호 힌트는 암호를 기억하는 데 도움이 됩니다. 본인은 떠올릴 수 있을 만큼 분명하되, 다른 사람은 암호를 짐작할 수 없을 만큼 모호하게 만드세요.&lt;/p&gt;&lt;p&gt;예: 암호가 &lt;i&gt;Rex2011!dog&lt;/i&gt;라면 힌트는 &lt;i&gt;강아지&lt;/i&gt;가 될 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7자 이상 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
</context>
<context>
    <name>VYNProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>암호화 중...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>예상 남은 시간:    0.00분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
    </message>
</context>
<context>
    <name>VYNRegister</name>
    <message>
        <source>VYNRegister</source>
        <translation>설정</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 최종 사용자 사용권 계약&lt;/h3&gt;
&lt;p&gt;이 계약은 사용자와 VYN Keepwell(이하 소프트웨어)의 제조사인 VYN Security BV 사이에 체결됩니다. 소프트웨어를 설치하거나 사용하면 이 계약에 동의하는 것입니다. 동의하지 않으면 소프트웨어를 설치하거나 사용하지 마세요.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 사용권.&lt;/b&gt; 사용자는 자신이 소유하거나 관리하는 컴퓨터와 USB 플래시 드라이브에 자신의 파일을 위해 소프트웨어를 설치하고 사용할 수 있습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 암호.&lt;/b&gt; 소프트웨어는 암호로 만든 키로 파일을 암호화하여 보관합니다. 암호는 어디에도 저장되지 않으며 복구할 수 없습니다. 암호를 잃어버리면 사용자도 제조사도 금고의 파일을 열 수 없습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 제한.&lt;/b&gt; 소프트웨어를 판매, 임대 또는 대여할 수 없으며 고지 사항을 제거할 수 없습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 백업.&lt;/b&gt; 중요한 파일은 백업해 두세요. 저장 매체는 고장 나고 플래시 드라이브는 분실됩니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 보증 없음.&lt;/b&gt; 소프트웨어는 있는 그대로 제공되며 어떠한 보증도 없습니다. 법이 허용하는 범위에서 제조사는 소프트웨어 사용으로 인한 데이터 손실이나 기타 손해에 대해 책임지지 않습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 업데이트.&lt;/b&gt; 소프트웨어는 새 버전이 있는지 확인할 수 있습니다. 이때 파일이나 암호는 보내지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조건에 동의합니다</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>이 컴퓨터에 설치</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>호스트 이름:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>이 플래시 드라이브에 설치</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하세요 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드세요:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7자 이상 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 영문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYN Keepwell to the USB flash drive</source>
        <translation>VYN Keepwell을 USB 플래시 드라이브로 복사하는 중</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>다음 단계</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>이 컴퓨터에 이미 금고가 있습니다. 그 금고를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 이미 금고가 있습니다. 그 금고를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>금고 잠금을 해제하려면 암호를 입력하세요:</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>이 금고의 색인 파일을 찾을 수 없습니다. 복구를 실행하세요!</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its version file cannot be read.</source>
        <translation>%1의 금고를 사용할 수 없습니다: 버전 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its name is not valid.</source>
        <translation>%1의 금고를 사용할 수 없습니다: 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Unable to write vault structure in &quot;%1&quot;. Please make sure that you can write to this folder, then try again.</source>
        <translation>&quot;%1&quot;에 금고 구조를 기록할 수 없습니다. 이 폴더에 쓸 수 있는지 확인한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The vault list could not be saved. Please check the folder and try again.</source>
        <translation>금고 목록을 저장할 수 없습니다. 폴더를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your password must have at least six characters. Please ensure it is entered correctly.</source>
        <translation>암호는 6자 이상이어야 합니다. 올바르게 입력했는지 확인하세요.</translation>
    </message>
    <message>
        <source>Your passwords do not match. Please ensure they are both entered correctly.</source>
        <translation>암호가 일치하지 않습니다. 둘 다 올바르게 입력했는지 확인하세요.</translation>
    </message>
    <message>
        <source>These files could not be written to the flash drive:

%1</source>
        <translation>다음 파일을 플래시 드라이브에 기록하지 못했습니다:

%1</translation>
    </message>
    <message>
        <source>VYN Keepwell could not be copied to the flash drive.</source>
        <translation>VYN Keepwell을 플래시 드라이브에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloaded package holds no program for the flash drive.</source>
        <translation>다운로드한 패키지에 플래시 드라이브용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>No USB flash drive is attached: attach one to install on it.</source>
        <translation>USB 플래시 드라이브가 연결되어 있지 않습니다. 설치하려면 드라이브를 연결하십시오.</translation>
    </message>
    <message>
        <source>This copy of VYN Keepwell was built without an update key: the program itself cannot be copied to the flash drive, only your vault and settings.</source>
        <translation>이 VYN Keepwell은 업데이트 키 없이 빌드되었습니다. 프로그램 자체는 플래시 드라이브에 복사할 수 없으며 금고와 설정만 복사됩니다.</translation>
    </message>
    <message>
        <source>The vault in %1 cannot be used: its file %2 is damaged. The vault is left as it is. Once the setup is done, restore it from a backup with Restore Vault Data.</source>
        <translation>%1의 금고를 사용할 수 없습니다: 파일 %2이(가) 손상되었습니다. 금고는 그대로 남겨 둡니다. 설정이 끝나면 [금고 데이터 복원]으로 백업에서 복원하십시오.</translation>
    </message>
    <message>
        <source>Your vault and settings are on the flash drive. Press Next to finish the setup without the program, or Back to try the copy again.</source>
        <translation>금고와 설정은 플래시 드라이브에 있습니다. 프로그램 없이 설정을 마치려면 다음을, 복사를 다시 시도하려면 뒤로를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>VYNSync</name>
    <message>
        <source>Failed to read sync state file</source>
        <translation>동기화 상태 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>동기화 실패: 대상이 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the folder is empty, but held files at the last synchronization</source>
        <translation>%1 건너뜀: 폴더가 비어 있지만 지난 동기화 때는 파일이 있었습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder is missing</source>
        <translation>%1 건너뜀: 금고 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Left alone %1: a link that leads outside the folder, nowhere or into a folder above it</source>
        <translation>%1은(는) 그대로 두었습니다: 폴더 밖, 존재하지 않는 곳 또는 상위 폴더를 가리키는 링크입니다</translation>
    </message>
    <message>
        <source>Failed to read folder %1</source>
        <translation>폴더 %1을(를) 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Sync failed: the vault %1 is not loaded</source>
        <translation>동기화 실패: 금고 %1을(를) 불러오지 않았습니다</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>Sync failed: %1</source>
        <translation>동기화 실패: %1</translation>
    </message>
    <message>
        <source>Failed to read the list of synchronization peers</source>
        <translation>동기화 대상 목록을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>정의된 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Skipped %1: the vault folder cannot be read</source>
        <translation>%1 건너뜀: 금고 폴더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on disk</source>
        <translation>%1 건너뜀: 디스크에서 쓸 수 없는 이름입니다</translation>
    </message>
    <message>
        <source>Failed to create folder %1</source>
        <translation>폴더 %1을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to copy %1: %2</source>
        <translation>%1을(를) 복사하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Removed %1 unfinished copies an earlier synchronization left in %2</source>
        <translation>이전 동기화가 %2에 남긴 완료되지 않은 사본 %1개를 제거했습니다</translation>
    </message>
    <message>
        <source>Skipped %1: it changed while it was copied; the next synchronization copies it</source>
        <translation>%1 건너뜀: 복사하는 동안 변경되었습니다. 다음 동기화 때 복사됩니다</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose the folder itself.</source>
        <translation>%1 건너뜀: 폴더가 아니라 링크이므로 금고의 내용은 아무것도 기록되지 않았습니다. 금고 속성에서 이 동기화 대상을 제거하고 폴더 자체를 선택하세요.</translation>
    </message>
    <message>
        <source>user number %1</source>
        <translation>사용자 번호 %1</translation>
    </message>
    <message>
        <source>Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose a folder of your own.</source>
        <translation>%1 건너뜀: 이 폴더는 사용자 본인이 아니라 %2의 소유이므로 금고의 내용은 아무것도 기록되지 않았습니다. 금고 속성에서 이 동기화 대상을 제거하고 본인의 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Left alone %1: the vault cannot hold this name (it contains one of \ : * ? &quot; &lt; &gt; |)</source>
        <translation>%1은(는) 그대로 두었습니다: 금고에 이 이름을 저장할 수 없습니다 (\ : * ? &quot; &lt; &gt; | 중 하나가 들어 있습니다)</translation>
    </message>
    <message>
        <source>it is the vault folder %1, lies inside it or holds it</source>
        <translation>금고 폴더 %1 자체이거나 그 안에 있거나 그것을 포함합니다</translation>
    </message>
    <message>
        <source>it is the program&apos;s settings folder</source>
        <translation>프로그램의 설정 폴더입니다</translation>
    </message>
    <message>
        <source>Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in the vault&apos;s properties and choose another folder.</source>
        <translation>%1 건너뜀: %2. 따라서 금고의 내용은 아무것도 기록되지 않았습니다. 금고 속성에서 이 동기화 대상을 제거하고 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of the vault was written there. Confirm it when the next synchronization asks.</source>
        <translation>%1 건너뜀: 이 폴더는 이 컴퓨터에서 동기화가 확인되지 않았으므로 금고의 내용은 아무것도 기록되지 않았습니다. 다음 동기화에서 물으면 확인하세요.</translation>
    </message>
    <message>
        <source>Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this one, so nothing of the vault was written there. Someone who can write the vault folder may have changed its list of peers: remove this synchronization peer in the vault&apos;s properties and add the folder you want again.</source>
        <translation>%1 건너뜀: 이 컴퓨터에서 이 동기화 대상에 선택된 폴더는 이것이 아니라 %2이므로 금고의 내용은 아무것도 기록되지 않았습니다. 금고 폴더에 쓸 수 있는 누군가가 대상 목록을 바꿨을 수 있습니다. 금고 속성에서 이 동기화 대상을 제거하고 원하는 폴더를 다시 추가하세요.</translation>
    </message>
    <message>
        <source>Sync state not written: the vault could not be saved: %1</source>
        <translation>동기화 상태를 쓰지 않았습니다: 금고를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to write sync state file: %1</source>
        <translation>동기화 상태 파일을 기록하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted on disk but changed in the vault since the last synchronization</source>
        <translation>%1을(를) 다시 복사했습니다: 디스크에서는 삭제되었지만 마지막 동기화 이후 보관함에서 변경되었습니다</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since the last synchronization</source>
        <translation>%1을(를) 다시 복사했습니다: 디스크에서는 폴더가 삭제되었지만 마지막 동기화 이후 보관함에서 추가되거나 변경되었습니다</translation>
    </message>
    <message>
        <source>Copied back %1: it was deleted in the vault but changed on disk since the last synchronization</source>
        <translation>%1을(를) 다시 복사했습니다: 보관함에서는 삭제되었지만 마지막 동기화 이후 디스크에서 변경되었습니다</translation>
    </message>
    <message>
        <source>Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since the last synchronization</source>
        <translation>%1을(를) 다시 복사했습니다: 보관함에서는 폴더가 삭제되었지만 마지막 동기화 이후 디스크에서 추가되거나 변경되었습니다</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the vault&apos;s version, and the disk&apos;s version is kept as %2</source>
        <translation>%1이(가) 양쪽에서 변경되었습니다: 보관함의 버전을 담고 있으며, 디스크의 버전은 %2(으)로 보관되었습니다</translation>
    </message>
    <message>
        <source>%1 was changed on both sides: it holds the disk&apos;s version, and the vault&apos;s version is kept as %2</source>
        <translation>%1이(가) 양쪽에서 변경되었습니다: 디스크의 버전을 담고 있으며, 보관함의 버전은 %2(으)로 보관되었습니다</translation>
    </message>
    <message>
        <source>Left alone %1: it is neither a file nor a folder, which is all a vault holds</source>
        <translation>그대로 둠 %1: 파일도 폴더도 아니며, 보관함은 이 두 가지만 보관합니다</translation>
    </message>
    <message>
        <source>its path does not begin at the root folder (/)</source>
        <translation>경로가 루트 폴더(/)에서 시작하지 않습니다</translation>
    </message>
    <message>
        <source>it is the folder %1, where the vaults are shown as folders, lies inside it or holds it</source>
        <translation>금고가 폴더로 표시되는 폴더 %1 자체이거나 그 안에 있거나 그것을 포함합니다</translation>
    </message>
    <message>
        <source>It is your own folder.</source>
        <translation>사용자 본인의 폴더입니다.</translation>
    </message>
    <message>
        <source>It lies on a drive that keeps no owners: whoever has the drive can read it.</source>
        <translation>소유자를 기록하지 않는 드라이브에 있습니다: 드라이브를 가진 사람은 누구나 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>No other account on this computer can read it.</source>
        <translation>이 컴퓨터의 다른 계정은 이것을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>번호 %1</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it.</source>
        <translation>사용자 외에 그룹 %1의 구성원이 이것을 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Besides you, the members of the group %1 can read it: %2.</source>
        <translation>사용자 외에 그룹 %1의 구성원이 이것을 읽을 수 있습니다: %2.</translation>
    </message>
    <message>
        <source>Skipped %1: every account on this computer can read this folder, and it was not confirmed for synchronization on this computer, so nothing of the vault was written there. If you want the vault&apos;s files there unencrypted, remove this synchronization peer in the vault&apos;s properties and add the folder again.</source>
        <translation>%1 건너뜀: 이 컴퓨터의 모든 계정이 이 폴더를 읽을 수 있고 이 컴퓨터에서 동기화가 확인되지 않았으므로 금고의 내용은 아무것도 기록되지 않았습니다. 금고의 파일을 암호화하지 않은 채로 그곳에 두려면 금고 속성에서 이 동기화 대상을 제거하고 폴더를 다시 추가하세요.</translation>
    </message>
    <message>
        <source>Not synchronized %1: these names differ only in letter case, which the vault cannot hold apart. Rename all but one of them.</source>
        <translation>동기화되지 않음 %1: 이 이름들은 대소문자만 다르며, 보관함은 이를 구별할 수 없습니다. 하나만 남기고 이름을 바꾸십시오.</translation>
    </message>
    <message>
        <source>Failed to rename %1 to %2: %3</source>
        <translation>%1의 이름을 %2(으)로 바꾸지 못했습니다: %3</translation>
    </message>
    <message>
        <source>Failed to rename %1 to keep it beside what replaced it: %2</source>
        <translation>%1을(를) 대체한 항목 옆에 보관하기 위해 이름을 바꾸지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered</source>
        <translation>%1이(가) %2에서 파일로 대체되었습니다: 삭제 여부에 답할 때까지 폴더는 %3(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered</source>
        <translation>%1이(가) %2에서 폴더로 대체되었습니다: 삭제 여부에 답할 때까지 파일은 %3(으)로 보관됩니다</translation>
    </message>
    <message>
        <source>%1 has its name back: an earlier synchronization was cut short while it renamed it</source>
        <translation>%1의 이름을 되돌렸습니다: 이전 동기화가 이름을 바꾸는 도중 중단되었습니다</translation>
    </message>
    <message>
        <source>Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left that entry under the hidden name %2. Give it its name back, then synchronize again.</source>
        <translation>%1은(는) 그대로 두었습니다: 이 폴더의 항목 이름을 바꾸는 도중 동기화가 중단되어 그 항목이 숨겨진 이름 %2(으)로 남아 있습니다. 원래 이름으로 되돌린 다음 다시 동기화하십시오.</translation>
    </message>
    <message>
        <source>Not synchronized %1 and %2: the two sides renamed it differently: choose one name.</source>
        <translation>%1 및 %2은(는) 동기화되지 않았습니다: 양쪽에서 이름을 다르게 바꾸었습니다: 이름 하나를 고르십시오.</translation>
    </message>
</context>
<context>
    <name>VYNSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>금고 동기화 중 (%1/%2)</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>동기화된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Synchronization finished with errors.</source>
        <translation>동기화가 오류와 함께 끝났습니다.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed to delete %1</source>
        <translation>%1을(를) 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 영구히 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 복구할 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택을 기억하고 다시 묻지 않기</translation>
    </message>
    <message>
        <source>Not deleted %1: its path passes through a link or leads outside the synchronized folder</source>
        <translation>%1 삭제 안 됨: 경로가 링크를 거치거나 동기화 폴더 밖으로 나갑니다</translation>
    </message>
    <message>
        <source>Where a file was changed on both sides, or changed on one side and deleted on the other, both versions are kept: the list names each file and the copy kept beside it.</source>
        <translation>양쪽에서 변경되었거나 한쪽에서 변경되고 다른 쪽에서 삭제된 파일은 두 버전을 모두 보관했습니다: 목록에 각 파일과 그 옆에 보관된 복사본이 나와 있습니다.</translation>
    </message>
    <message>
        <source>Synchronization finished with conflicts.</source>
        <translation>동기화가 충돌과 함께 끝났습니다.</translation>
    </message>
    <message>
        <source>The answer Don&apos;t Delete could not be recorded: the next synchronization asks again</source>
        <translation>&apos;삭제 안 함&apos; 응답을 기록할 수 없습니다: 다음 동기화에서 다시 묻습니다</translation>
    </message>
    <message>
        <source>Not done, and tried again by the next synchronization:</source>
        <translation>완료되지 않았으며, 다음 동기화에서 다시 시도합니다:</translation>
    </message>
    <message>
        <source>and %1 more, listed in the window</source>
        <translation>외 %1개, 창에 나열됨</translation>
    </message>
</context>
<context>
    <name>VYNSyncStatusDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source> - Vault %1 synchronization status</source>
        <translation> - 금고 %1 동기화 상태</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>새로 고치는 중...</translation>
    </message>
</context>
<context>
    <name>VYNTreeWidget</name>
    <message>
        <source>Done!</source>
        <translation>완료!</translation>
    </message>
    <message>
        <source>InProgress</source>
        <translation>진행 중</translation>
    </message>
</context>
<context>
    <name>VYNVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>금고에서 디스크로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>디스크에서 금고로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>디스크에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>금고에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>금고가 동기화되었습니다</translation>
    </message>
    <message>
        <source>%1 was written by two programs: the later version keeps the name, the earlier one is kept beside it as %2.</source>
        <translation>%1이(가) 두 프로그램에 의해 기록되었습니다. 나중 버전이 이름을 유지하고, 이전 버전은 %2(으)로 옆에 보관됩니다.</translation>
    </message>
    <message>
        <source>Items that named the same stored data as another item of the vault, after an earlier crash: %1. Both are kept, each now on a copy of its own.</source>
        <translation>이전 충돌 후 금고의 다른 항목과 같은 저장 데이터를 가리키던 항목: %1. 둘 다 유지되며, 이제 각각 고유한 사본을 가집니다.</translation>
    </message>
    <message>
        <source>Items that name the same stored data as another item of the vault, after an earlier crash: %1. Both are kept; a change through one shows in the other. Copy such a file to give it data of its own.</source>
        <translation>이전 충돌 후 금고의 다른 항목과 같은 저장 데이터를 가리키는 항목: %1. 둘 다 유지됩니다. 한쪽에서 변경하면 다른 쪽에도 나타납니다. 고유한 데이터를 갖게 하려면 그 파일을 복사하십시오.</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>가상 키패드</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>일반 텍스트 표시</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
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
        <translation>초기화</translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>전체 경로:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VynVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>금고 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 종류:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 물리적 경로:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>금고 암호 설정</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>금고 복구</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>금고 폴더</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>버전 관리</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>버전 관리 사용</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>보존</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>개 버전</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>버전 수 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하세요:</translation>
    </message>
    <message>
        <source>The synchronization peer could not be added.</source>
        <translation>동기화 대상을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The synchronization peer could not be removed.</source>
        <translation>동기화 대상을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 암호를 입력하세요:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하세요</translation>
    </message>
    <message>
        <source>The vault password could not be set.</source>
        <translation>금고 암호를 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>금고를 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded.</source>
        <translation>금고를 업그레이드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>색인 파일 복구를 시작합니다</translation>
    </message>
    <message>
        <source>Cancelled: the stored files left are not looked at</source>
        <translation>취소됨: 남은 저장 파일은 검사하지 않습니다</translation>
    </message>
    <message>
        <source>Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4</source>
        <translation>제거한 항목: %1, 복원한 항목: %2, 만든 폴더: %3, 건너뛴 파일: %4</translation>
    </message>
    <message>
        <source>The repaired index could not be saved. The changes are kept and saved again later.</source>
        <translation>복구한 색인을 저장하지 못했습니다. 변경 내용은 보존되며 나중에 다시 저장됩니다.</translation>
    </message>
    <message>
        <source>There is no vault to repair.</source>
        <translation>복구할 금고가 없습니다.</translation>
    </message>
    <message>
        <source>The vault folder %1 is missing, empty or cannot be read: nothing was repaired.</source>
        <translation>금고 폴더 %1이(가) 없거나 비어 있거나 읽을 수 없습니다: 아무것도 복구하지 않았습니다.</translation>
    </message>
    <message>
        <source>The vault is not loaded and its index exists: log on to the vault before repairing it.</source>
        <translation>금고를 불러오지 않았고 색인은 있습니다: 복구하기 전에 금고에 로그온하세요.</translation>
    </message>
    <message>
        <source>The latest changes of the vault could not be saved: nothing was repaired.</source>
        <translation>금고의 최근 변경 내용을 저장하지 못했습니다: 아무것도 복구하지 않았습니다.</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>링크입니다</translation>
    </message>
    <message>
        <source>it does not lie at the place of its name</source>
        <translation>이름이 가리키는 위치에 있지 않습니다</translation>
    </message>
    <message>
        <source>Index of folder %1 written again</source>
        <translation>폴더 %1의 색인을 다시 기록했습니다</translation>
    </message>
    <message>
        <source>Removed the entry %1: its stored file is missing</source>
        <translation>항목 %1을(를) 제거했습니다: 저장 파일이 없습니다</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>헤더를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its stored name %1 is no safe path</source>
        <translation>저장된 이름 %1은(는) 안전한 경로가 아닙니다</translation>
    </message>
    <message>
        <source>the index of its folder %1 cannot be read</source>
        <translation>폴더 %1의 색인을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its folder path %1 passes through a file</source>
        <translation>폴더 경로 %1 중간에 파일이 있습니다</translation>
    </message>
    <message>
        <source>Created the folder %1</source>
        <translation>폴더 %1을(를) 만들었습니다</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1을(를) 복원했습니다</translation>
    </message>
    <message>
        <source>Restored %1 as %2: the name was taken</source>
        <translation>%1을(를) %2(으)로 복원했습니다: 이름이 이미 사용 중이었습니다</translation>
    </message>
    <message>
        <source>another folder of the path %1 exists</source>
        <translation>경로가 %1인 다른 폴더가 있습니다</translation>
    </message>
    <message>
        <source>a file has the name of the folder %1</source>
        <translation>폴더 %1과(와) 이름이 같은 파일이 있습니다</translation>
    </message>
    <message>
        <source>Created the folder %1 from its index</source>
        <translation>색인에서 폴더 %1을(를) 만들었습니다</translation>
    </message>
    <message>
        <source>Skipped %1: %2</source>
        <translation>%1 건너뜀: %2</translation>
    </message>
    <message>
        <source>The vault was closed during the repair; what was repaired until then is kept.</source>
        <translation>복구 중에 금고가 닫혔습니다. 그때까지 복구한 내용은 유지됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>The repair is finished, but %n stored file(s) were skipped: %1</source>
        <translation>
            <numerusform>복구가 끝났지만 저장된 파일 %n개를 건너뛰었습니다: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Neither the vault index nor the stored files open with this vault&apos;s key: nothing was repaired.</source>
        <translation>금고 인덱스와 저장된 파일 모두 이 금고의 키로 열리지 않습니다: 아무것도 복구되지 않았습니다.</translation>
    </message>
    <message>
        <source>The damaged index %1 cannot be set aside: nothing was repaired.</source>
        <translation>손상된 인덱스 %1을(를) 따로 보관할 수 없습니다: 아무것도 복구되지 않았습니다.</translation>
    </message>
    <message>
        <source>The index %1 cannot be read: set aside as %2, rebuilt from the stored files</source>
        <translation>인덱스 %1을(를) 읽을 수 없습니다: %2(으)로 따로 보관하고 저장된 파일로 다시 만들었습니다</translation>
    </message>
    <message>
        <source>Removed the old index of the folder %1</source>
        <translation>폴더 %1의 이전 인덱스를 제거했습니다</translation>
    </message>
    <message>
        <source>its stored data is cut short (%1 of %2 bytes)</source>
        <translation>저장된 데이터가 잘려 있습니다(%2바이트 중 %1바이트)</translation>
    </message>
    <message>
        <source>The damaged version file %1 cannot be written again: nothing was repaired.</source>
        <translation>손상된 버전 파일 %1을(를) 다시 쓸 수 없습니다. 아무것도 복구되지 않았습니다.</translation>
    </message>
    <message>
        <source>The version file %1 was missing: written again</source>
        <translation>버전 파일 %1이(가) 없었습니다: 다시 썼습니다</translation>
    </message>
    <message>
        <source>The version file %1 is damaged: set aside as %2, written again</source>
        <translation>버전 파일 %1이(가) 손상되었습니다: %2(으)로 따로 보관하고 다시 썼습니다</translation>
    </message>
    <message>
        <source>the damaged key file could not be written again</source>
        <translation>손상된 키 파일을 다시 쓸 수 없었습니다</translation>
    </message>
    <message>
        <source>The key file %1 cannot be read: set aside as %2, written again with the vault&apos;s key</source>
        <translation>키 파일 %1을(를) 읽을 수 없습니다: %2(으)로 따로 보관하고 금고의 키로 다시 썼습니다</translation>
    </message>
    <message>
        <source>The repair is finished, but some changes made to the vault after %1 were lost with its damaged journal and could not be brought back.</source>
        <translation>복구가 완료되었지만 %1 이후 금고에 적용한 일부 변경 사항은 손상된 저널과 함께 손실되어 되찾을 수 없었습니다.</translation>
    </message>
    <message>
        <source>%1 cannot be synchronized with the vault: %2.</source>
        <translation>%1은(는) 금고와 동기화할 수 없습니다: %2.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more, each named above</source>
        <translation>
            <numerusform>그 밖에 %n개(각각 위에 표시됨)</numerusform>
        </translation>
    </message>
    <message>
        <source>its stored data is longer than its record (%1 of %2 bytes)</source>
        <translation>저장된 데이터가 기록보다 깁니다(%2바이트 중 %1바이트)</translation>
    </message>
</context>
<context>
    <name>eula</name>
    <message>
        <source>End Users License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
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
        <translation>&lt;h3&gt;VYN Keepwell 최종 사용자 사용권 계약&lt;/h3&gt;
&lt;p&gt;이 계약은 사용자와 VYN Security BV(제조사) 사이에 체결되며 VYN Keepwell 소프트웨어, 그 업데이트 및 문서(소프트웨어)에 적용됩니다. 아래 상자를 선택하고 계속하면 이 계약에 동의하는 것입니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 사용권.&lt;/b&gt; 제조사는 사용자가 소유하거나 관리하는 컴퓨터와 플래시 드라이브에 소프트웨어를 설치하고 사용할 수 있는 개인적이고 비독점적이며 양도할 수 없는 사용권을 부여합니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 사용자 데이터.&lt;/b&gt; 소프트웨어는 암호에서 파생한 키로 파일을 암호화합니다. 제조사는 사용자의 암호나 키를 받지 않으며 암호를 잃어버린 경우 파일을 복구할 수 없습니다. 암호와 백업을 안전하게 보관하세요.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 제한.&lt;/b&gt; 소프트웨어를 대여, 임대 또는 재사용 허가할 수 없으며 고지 사항을 제거할 수 없습니다. 소프트웨어의 일부는 자체 사용권이 있는 오픈 소스 구성 요소이며 소프트웨어와 함께 나열되어 있습니다. 이 계약은 그 사용권에 따른 사용자의 권리를 제한하지 않습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;4. 업데이트.&lt;/b&gt; 소프트웨어는 아래 설명대로 업데이트를 확인할 수 있으며 사용자가 동의할 때만 설치합니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;5. 보증 없음.&lt;/b&gt; 소프트웨어는 법이 허용하는 범위에서 어떠한 보증도 없이 있는 그대로 제공됩니다. 법이 허용하는 범위에서 제조사는 소프트웨어 사용으로 인한 데이터 손실이나 기타 손해에 책임지지 않습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;6. 종료.&lt;/b&gt; 사용자가 이 계약을 지키지 않으면 사용권은 종료되며, 이 경우 소프트웨어를 제거해야 합니다.&lt;/p&gt;
&lt;p&gt;문의: &lt;a href=&quot;https://www.keepwell.invalid/legal&quot;&gt;https://www.keepwell.invalid/legal&lt;/a&gt;. 개인정보: &lt;a href=&quot;https://www.keepwell.invalid/privacy&quot;&gt;https://www.keepwell.invalid/privacy&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Standard End User License Agreement&lt;/h3&gt;&lt;p&gt;The standard agreement of the VYN Security product family. It applies where no agreement of its own comes with a product.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;표준 최종 사용자 사용권 계약&lt;/h3&gt;&lt;p&gt;VYN Security 제품군의 표준 계약입니다. 제품에 자체 계약이 없을 때 적용됩니다.&lt;/p&gt;</translation>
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
        <translation>&lt;h4&gt;주기적인 업데이트 확인:&lt;/h4&gt;
&lt;p&gt;이 응용 프로그램은 소프트웨어 업데이트를 찾고 받기 위해 인터넷의 서버와 주기적으로 통신합니다.&lt;/p&gt;
&lt;p&gt;이 동작은 업데이트 확인 대화 상자에서 끌 수 있습니다.&lt;/p&gt;
&lt;h4&gt;OpenSSL&lt;/h4&gt;
&lt;p&gt;이 제품에는 OpenSSL Toolkit에 사용하기 위해 OpenSSL Project가 개발한 소프트웨어가 포함되어 있습니다(https://www.openssl.org/). OpenSSL 3은 Apache License 버전 2.0(영문 원문)에 따라 사용이 허가됩니다:&lt;/p&gt;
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
        <translation>사용권 조건에 동의합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>valmora_eula</name>
    <message>
        <source>End User License Agreement</source>
        <translation>최종 사용자 사용권 계약</translation>
    </message>
    <message>
        <source>Please read the following License Agreement carefully</source>
        <translation>다음 사용권 계약을 자세히 읽으세요</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Flash Drive End User License Agreement&lt;/h3&gt;
&lt;p&gt;This agreement is between you and the maker of your flash drive (the drive maker) and covers the software and the devices the drive maker supplies. By ticking the box below you accept it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. Use.&lt;/b&gt; You may use the software supplied on the drive maker&apos;s flash drives with those drives, on computers you own or control.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. No warranty.&lt;/b&gt; The software is provided as is, to the extent the law allows; the drive maker&apos;s warranty for the device itself is not affected.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. Privacy.&lt;/b&gt; How the drive maker handles personal data is told in its privacy statement.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;플래시 드라이브 최종 사용자 사용권 계약&lt;/h3&gt;
&lt;p&gt;이 계약은 사용자와 플래시 드라이브 제조사(드라이브 제조사) 사이에 체결되며 드라이브 제조사가 제공하는 소프트웨어와 장치에 적용됩니다. 아래 상자를 선택하면 이 계약에 동의하는 것입니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;1. 사용.&lt;/b&gt; 드라이브 제조사의 플래시 드라이브에 제공된 소프트웨어를 해당 드라이브와 함께, 사용자가 소유하거나 관리하는 컴퓨터에서 사용할 수 있습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;2. 보증 없음.&lt;/b&gt; 소프트웨어는 법이 허용하는 범위에서 있는 그대로 제공됩니다. 장치 자체에 대한 드라이브 제조사의 보증에는 영향이 없습니다.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;3. 개인정보.&lt;/b&gt; 드라이브 제조사의 개인정보 처리 방법은 해당 개인정보 보호정책에 나와 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I have read and agree to the License Agreement and &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;Privacy Statement&lt;/a&gt;</source>
        <translation>사용권 계약과 &lt;a href=&quot;https://www.drivemaker.invalid/privacy&quot;&gt;개인정보 보호정책&lt;/a&gt;을 읽었으며 동의합니다</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VYN Keepwell for flash drives&lt;/h3&gt;
&lt;p&gt;VYN Security BV grants the users of the drive maker&apos;s flash drives the licence to use VYN Keepwell supplied on those drives, subject to the drive maker&apos;s agreement above. Your password and keys never leave your computer or your drive.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;플래시 드라이브용 VYN Keepwell&lt;/h3&gt;
&lt;p&gt;VYN Security BV는 드라이브 제조사의 플래시 드라이브 사용자에게 위의 드라이브 제조사 계약에 따라 해당 드라이브에 제공된 VYN Keepwell을 사용할 수 있는 사용권을 부여합니다. 암호와 키는 사용자의 컴퓨터나 드라이브 밖으로 나가지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>valmora_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어다 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여 넣기</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>&apos;파일 추가&apos; 단추를 눌러 파일을 찾아 추가하기</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>백업으로 데이터 손실에 대비하기</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
</context>
</TS>
