<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
</context>
</TS>
