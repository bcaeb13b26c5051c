<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 が許可されていないアドレスへリダイレクトしました</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 が遅すぎます</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 から %2 秒間データがありません</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 が %2 バイトを超えて送信しました</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 が許容量を超えるヘッダーデータを送信しました</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 の応答：%2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 が %2 回を超えてリダイレクトしました</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>作成日時：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ユーザー：</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>座標：</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>設定セット：</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>モーター極数：</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>基準エネルギー：</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>ログ周波数：</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>ハードウェアバージョン：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェアバージョン：</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>ブートローダーバージョン：</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>ESCファームウェアバージョン：</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>ログファイルの読み込みエラー</translation>
    </message>
</context>
<context>
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>パラメーター %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>%1 は表示できません。値が %2 個を超えており、このコンピューターで描画できる量を超えています。</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>%1 は表示できません。データが破損しています。</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>もう一方のアプリケーションが既に更新を確認またはダウンロードしています。</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>自動更新には書き込み可能な AppImage が必要です。自分が所有するフォルダーに移動し、そこから起動してください。</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>更新に失敗しました：%1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>AppImage の横に更新用ロックファイルを作成できません。</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認しています...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>利用可能：%1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>ダウンロードを準備しています...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>更新をダウンロードしています (%1 / %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>ダウンロードが中断されました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>更新の準備ができました。再起動してインストールしてください。</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>アプリケーションの更新</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>アプリケーションを更新する前に、デバイス操作を完了し、デバイスを切断してください。</translation>
    </message>
</context>
<context>
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>設定セット</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>アプリケーションの更新...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>ログファイルを選択してください</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>名前なし</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (未完了のレース)</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>アプリケーションの更新</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>アプリケーションの新しいバージョンを確認します。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動的に更新を確認する</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>更新を自動的にダウンロードする</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>再起動する前に、もう一方のアプリケーションを終了し、すべてのデバイス操作を完了してください。設定とログは保持されます。</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>更新をダウンロード</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>更新して再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
</context>
</TS>
