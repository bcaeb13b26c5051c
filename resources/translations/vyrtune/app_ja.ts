<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>パスワードの入力</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>リミッターのアクセスパスワードを入力してください</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>パスワードが長すぎます。入力できるのは最大 %1 バイトです。基本的な ASCII 以外の文字は 1 文字あたり 2 バイト以上になります。</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>固有ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>登録番号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>バッテリー残量 %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>自己診断</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>設定セット</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>AEC状態</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>エネルギー消費</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>平均電流, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>電圧, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>エネルギー, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>基準エネルギー, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>容量, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>固有ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>登録番号</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>平均速度, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>平均回転数, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>最高速度, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>最高回転数, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>温度, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>衛星数</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>ハードウェアバージョン</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>デバイスのブートローダーを検索できません：%1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>デバイスのブートローダーが見つかりません。</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>送信するファームウェアパッケージがありません。</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>更新が完了する前にデバイスとの接続が切断されました。</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>ファームウェアの更新中に Bluetooth エラーが発生しました：%1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>デバイスが Secure DFU サービスを提供していません。</translation>
    </message>
    <message>
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>ブートローダーが Bluetooth 要求を拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>ブートローダーに DFU コントロールポイントがありません。</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>ブートローダーの DFU コントロールポイントは応答を送信できません。</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>ブートローダーに DFU パケットキャラクタリスティックがありません。</translation>
    </message>
    <message>
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>ブートローダーからの応答が不完全です：%1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>ブートローダーが要求 %1 を拒否しました（結果 %2）。</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>ブートローダーが要求 %1 を拒否しました（拡張エラー %2）。</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>ブートローダーは %1 バイトの受信を報告していますが、送信したのは %2 バイトです。</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>ファームウェア一覧が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>リモートデータの形式が正しくありません。
配列が必要です。</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>リモートデータが正しくありません。ファームウェア情報を受信できませんでした</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>ファームウェアファイルの読み込みエラー: %1</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>ファイルが %1 バイトを超えています</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>ファームウェアファイルを保存できません。手動でダウンロードしてください</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>ファームウェアファイルが破損しているため、更新できません</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>電圧逆接続！</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>校正エラー</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>電流逆方向！</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>自己診断エラー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>校正済み: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>スタート時の過電圧！</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>終了時の低電圧！</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>ESC信号線の接続が間違っています！</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>赤線が断線しています！</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>制限中</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>作動中</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>制限なし！</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>テスト専用！</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>ユーザーモード1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>ユーザーモード2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>ユーザーモード3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>ユーザーモード4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>ユーザーモード5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>ユーザーモード6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>ユーザーモード7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>ユーザーモード8</translation>
    </message>
    <message>
        <source>VOD-A mini</source>
        <translation>VOD-A mini</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>デバイスに接続できませんでした。もう一度お試しください。</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>デバイスファミリー</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>アプリケーションログ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>デバイスを復旧</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>アプリケーションログの表示/非表示</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>アプリケーションの更新...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>リミッター</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>FSRロガー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>ファイル名がログフォルダーの外を指しています</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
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
        <translation>更新に失敗しました: %1</translation>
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
        <translation>利用可能: %1 %2</translation>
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
