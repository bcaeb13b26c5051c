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
        <source>The password was not accepted.</source>
        <translation>パスワードが受け付けられませんでした。</translation>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>リミッター設定セット：</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>制限なし（テレメトリーのみ）</translation>
    </message>
    <message>
        <source>Mini Exp/Mono/Hydro 21Wh</source>
        <translation>Mini Exp/Mono/Hydro 21Wh</translation>
    </message>
    <message>
        <source>Exp/Mono1/Hydro 60Wh</source>
        <translation>Exp/Mono1/Hydro 60Wh</translation>
    </message>
    <message>
        <source>Mono2/Hydro2 120Wh</source>
        <translation>Mono2/Hydro2 120Wh</translation>
    </message>
    <message>
        <source>VOD-A 180Wh</source>
        <translation>VOD-A 180Wh</translation>
    </message>
    <message>
        <source>Mini VOD-A 42Wh</source>
        <translation>Mini VOD-A 42Wh</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名：</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>ユーザー登録番号（国、番号）：</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>ユーザーパスワードの設定/リセット</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>パスワード：</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>確認入力：</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>テレメトリー更新頻度（Hz）：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Logger (Only for Limiter-Logger versions: 1.0, 1.1, 1.2, 2.0, 3.5 and Vyr FSR Logger)</source>
        <translation>ロガー（リミッター・ロガーのバージョン 1.0、1.1、1.2、2.0、3.5 および Vyr FSR Logger のみ）</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>ロガー書き込み頻度（Hz）：</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Max logger write time:</source>
        <translation>ロガー最大書き込み時間：</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>モーター極数：</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>RPM sensor comparator level:</source>
        <translation>回転センサーのコンパレーターレベル：</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>最低（ギャップ &gt; 5mm 用）</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>中-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>中（推奨）</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>中+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>高+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger 共鳴管制御</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>入力1は受信機のスロットル信号に接続する必要があります！ </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>PPM Out1 サーボモード：</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Input2 を片方向減速付きで再現</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>回転数で制御（Input2 でオフセット）</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>減速方向：</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正方向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆方向</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>減速時間, ms：</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>制御回転数 最小：</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) 最小, ms：</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>制御回転数 中間：</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) 中間, ms：</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>制御回転数 最大：</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) 最大, ms：</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>学習モード（電源の再投入で解除できます！）</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>学習モードの状態：</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>磁石の数：</translation>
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
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>ブートローダーは %1 バイトの受信を報告していますが、送信したのは %2 バイトです。</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>ブートローダーが応答しなくなりました：%1 秒以内に応答がありません。</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>ブートローダーが要求または送信されたファームウェアデータを拒否しました。</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>ブートローダーが保持しているファームウェアを報告しませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>ブートローダーがファームウェアオブジェクトの領域を確保できませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>ブートローダーが受信したファームウェアパケットの確認を拒否しました（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>ブートローダーがファームウェアの init パケットを受け入れませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>ブートローダーがファームウェアオブジェクトを受け入れませんでした（エラー %1）。</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>ファームウェアの受信中にブートローダーが予期しない応答を返しました（エラー %1）。</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>ファームウェアが破損した状態でデバイスに届きました（チェックサム %1、正しくは %2）。</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>%1 秒以内にブートローダーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>ブートローダーが別の更新のファームウェアデータを保持したままで、今回の更新のために消去しませんでした。</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>パスワードと確認入力が一致しません。何も保存されていません。</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>パスワードが %1 バイトを超えています。何も保存されていません。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>設定は保存されませんでした：%1。デバイスが拒否しました。</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>設定を再度読み取れませんでした：%1。編集するにはデバイスに再接続してください。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>設定は保存されませんでした：%1。デバイスが接続されていません。</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>既定の設定は読み込まれませんでした：%1。デバイスがコマンドを拒否しました。</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>既定の設定は読み込まれませんでした：%1。デバイスが接続されていません。</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>モーター駆動 共通</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>PPM 入力設定</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>モーター設定</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>進角テーブル</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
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
        <translation>ファームウェアファイルの読み込みエラー：%1</translation>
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
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>ファームウェアファイルを選択...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>復旧中：</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復旧</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>初期化データ領域を選択</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>初期化データ領域を作成</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>PRN モードを設定</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>初期化データを転送</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>初期化データを確認</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>初期化更新を実行</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>メインデータ領域を選択</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>メインデータ領域を作成</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>メインファームウェアを転送</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>メインファームウェアを確認</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>ファームウェア更新を実行</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>不明な状態：%1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>スキャンを停止</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1dBi</source>
        <translation>%1dBi</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>ファームウェア更新ファイルを選択してください</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>ファームウェア更新ファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>デバイスを復旧しました。このウィンドウを閉じてかまいません。</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>ブートローダーをインストールしました。デバイスのメインファームウェアはまだインストールされていません：そのパッケージを選んで、もう一度デバイスを復旧してください。</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>復旧中</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>デバイスを復旧中です。今閉じると、デバイスはブートローダーのままになり、ファームウェアを再インストールするまで動作しません。</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>それでも閉じる</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>接続中のデバイスのファームウェア更新情報を更新しますか？</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>起動時に常に確認</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>今回のみ確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>デバイスのファームウェア更新</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>このデバイスには新しいファームウェアバージョンがあります。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>更新を提案しない</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>ファームウェアをダウンロード中… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>ファームウェアをダウンロード中… %1 / %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>ハードウェアバージョン：</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>現在のリミッターファームウェア：</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>現在の ESC ファームウェア：</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>現在のブートローダーファームウェア：</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>校正日：</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新状況</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>更新段階</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>メインファームウェア</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>情報を更新</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>ローカルファイルからインストール</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>ブートローダーファームウェア</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>ESC ファームウェア</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>初期化データ領域を選択</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>初期化データ領域を作成</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>PRN モードを設定</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>初期化データを転送</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>初期化データを確認</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>初期化更新を実行</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>メインデータ領域を選択</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>メインデータ領域を作成</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>メインファームウェアを転送</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>メインファームウェアを確認</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>ファームウェア更新を実行</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>不明な状態：%1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>ファームウェア更新ファイルを選択してください</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>ファームウェア更新ファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>ファームウェアを転送しました。デバイスに再接続してください。</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>デバイス：%1
インストール済み：%2
利用可能：%3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>デバイスが %1 秒以内にブートローダーへの再起動を確認しませんでした。接続されていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>ブートローダーのファームウェアをインストールしました。続けてインストールするメインファームウェアが選択されていません：更新を完了するにはメインファームウェアをインストールしてください。</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>ファームウェアをダウンロードしています…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>デバイスがブートローダーで再起動するのを待っています…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>ブートローダーを検索しています…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>ファームウェアを送信しています… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>ファームウェアを更新中</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>ファームウェアの更新中です。今閉じると、デバイスはブートローダーのままになり、ファームウェアを再インストールするまで動作しません。</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>それでも閉じる</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>デバイスはブートローダーのままです</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>デバイスはブートローダーのままです。復旧するには、ツール &gt; デバイスを復旧 を選び、一覧でデバイスを選択してファームウェアパッケージをインストールしてください。</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>ファームウェアの更新が完了しませんでした。デバイスはブートローダーのままで、ファームウェアを再インストールするまで動作しません。</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>既定の設定を読み込む</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>テレメトリー表示</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>共通 &amp; ロガー設定</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>接続：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>レース時間（s）：</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>温度（°C）：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転数：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>衛星数：</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>スロットル：</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>セッション番号：</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>予約 0：</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>予約 1：</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>予約 2：</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>予約 3：</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>予約 4：</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>予約 5：</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>予約 6：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>デバイスに接続できません。エラーコード：%1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>接続しました。データを読み込み中</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>サービスを検出しました</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>制限完了</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>制限作動中</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>ランプダウン</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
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
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>リミッター設定</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>設定セット名：</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>エネルギー上限（Wh）：</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>エネルギー積算開始電流（A）：</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>レース時間（分、秒）：</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;時間&apos; mm &apos;分&apos; ss &apos;秒&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>スロットル制限（上限到達後）（%）：</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>ランプダウン時間（上限到達後）（s）：</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>制限時間（s）：</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>バッテリー切断でエネルギーをリセット：</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>アクティブエネルギー制御（AEC）（バージョン 3.0 と 3.5 のみ）</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>AEC を有効化：</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>スタート時の最大消費（%）：</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>追加時間（レース時間終了後）（s）：</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>制限時の最小デューティ（%）：</translation>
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
        <translation>校正済み：%1.%2</translation>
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
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>既定の設定を読み込む</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>テレメトリー表示</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>ESC 設定</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>共通 &amp; ロガー設定</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>制限なし（テレメトリーのみ）(0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェア更新</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>接続：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>エネルギー上限（Wh）：</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>レース時間（s）：</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>相対エネルギー消費（%）：</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>平均電流（10秒）：</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>電流（A）：</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>電圧（V）：</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>エネルギー（Wh）：</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>電力：</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>平均電力</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>速度あたりの電力</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>容量（mAh）：</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>温度（°C）：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転数：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>衛星数：</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV：</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>スロットル：</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>進角：</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>セッション番号：</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>予約 0（TriggerRaceStarted）：</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>予約 1（aecConsRef）：</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>予約 2（aecConsFdb）：</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>予約 3（aecOut）：</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>予約 4（refMaxPpm）：</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>予約 5（raceTimeRelative）：</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>予約 6：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>デバイスに接続できません。エラーコード：%1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>接続しました。データを読み込み中</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>サービスを検出しました</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>制限完了</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>制限作動中</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>ランプダウン</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>レース中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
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
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>読み込みを停止しました。デバイスが接続されたら再度お試しください。</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>レース %1 はデバイスにありません。</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>ログヘッダーが完全に届きませんでした</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>%2 バイト中 %1 バイトしか届きませんでした</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>データがデバイスのチェックサムと一致しません</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>デバイスから %1 秒間何も送信されませんでした</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>デバイスとの接続が切れました</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>読み込みが停止されました</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>レース %1 は、ロガーが保持できる量を超えるデータを通知しています。</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>レース %1 は不完全です：%2。</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>受信したデータは不完全なレース（「x」ファイル）として保存されています。</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>何も保存されていません。</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>「新しいログを読み込む」で再度読み込みます。</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>以前に保存した完全な読み込みが残されています。今回受信したデータは保存されていません。</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>セッション %1 の CSV エクスポートを %2 に書き込めませんでした：
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>セッション %1 のログを %2 に保存できませんでした：
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>デバイスの内容を読み込む</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>すべてのログを読み込む</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>新しいログを読み込む</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>選択したものを読み込む</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>ログを消去</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>CSV 形式でもエクスポート</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>読み込み済みのログ - フォルダーの内容</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>デバイス上のログ</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>ログ読み込み速度：0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>「デバイスの内容を読み込む」をクリックしてください</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>ログ読み込み速度：%1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>ログは保存されていません</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>ログフォルダーを選択</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>読み込み中のレースの後で停止</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>今すぐ停止</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>すぐに停止します。受信済みのレースのデータは不完全として保存されます</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1（デバイスにありません）</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>読み込み終了：%2 件中 %1 件のレースを読み込み、%3 件失敗、%4 件未読み込み。</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>読み込み終了：%2 件中 %1 件のレースを読み込み、%3 件失敗、%4 件未読み込み、%5 件はデバイスにありません。</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>デバイスに問い合わせできませんでした。接続されていません。</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>モーター駆動 共通</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>BEC 電圧（V）：</translation>
    </message>
    <message>
        <source>5V</source>
        <translation>5V</translation>
    </message>
    <message>
        <source>6V</source>
        <translation>6V</translation>
    </message>
    <message>
        <source>7.4V</source>
        <translation>7.4V</translation>
    </message>
    <message>
        <source>8.4V</source>
        <translation>8.4V</translation>
    </message>
    <message>
        <source>MaxRefDuty:</source>
        <translation>MaxRefDuty：</translation>
    </message>
    <message>
        <source>MaxRefRPM:</source>
        <translation>MaxRefRPM：</translation>
    </message>
    <message>
        <source>MaxRefPhCurr (A):</source>
        <translation>MaxRefPhCurr（A）：</translation>
    </message>
    <message>
        <source>MaxRefDCCurr (A):</source>
        <translation>MaxRefDCCurr（A）：</translation>
    </message>
    <message>
        <source>MaxRefDcPower (W):</source>
        <translation>MaxRefDcPower（W）：</translation>
    </message>
    <message>
        <source>Voltage cutoff treshold (V):</source>
        <translation>電圧カットオフしきい値（V）：</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>モーターモード</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>デューティ</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>ガバナー</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>救助設定</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Anti carrot モード（FailSafe 値はゼロ未満に設定すること！）：</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>救助 LED 点滅：</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>回転方向：</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>正転</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆転</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>ボルトあたり回転数：</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>極数：</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Sensor settings</source>
        <translation>センサー設定</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>QEP 初期オフセット：</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>QEP 方向：</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>位相オフセット：</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>進角設定</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>進角モード：</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>固定＋ブースト</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>テーブル＋ブースト</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>固定進角値（°）：</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>ブースト最大追加進角（°）：</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>パスワードを入力...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>スロットルチャンネル</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>フルスロットル位置（ms）： </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>現在の位置を設定</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>停止位置（ms）： </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>FailSafe 位置（ms）： </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>進角チャンネル</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>最大進角位置（ms）： </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>最小進角位置（ms）： </translation>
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
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>ディスクがいっぱいです。空き容量を確保してから、もう一度ログを読み込んでください。</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>フォルダー %1 に書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>フォルダー %1 が存在せず、作成できません。</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>ディスククォータを使い切りました。空き容量を確保してから、もう一度ログを読み込んでください。</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>進角テーブル</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>電流, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>電圧, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>最大進角値：</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>電流増分ステップ, A：</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>電流ステップ数：</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>電圧増分ステップ：</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>電圧ステップ数：</translation>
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
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>ログは保存されていません</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>レースのログを保存しています。保存が終わると VyrTune は終了します。</translation>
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
