<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>密碼請求</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>請輸入限制器的存取密碼</translation>
    </message>
    <message>
        <source>The password was not accepted.</source>
        <translation>密碼未被接受。</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>密碼太長。最多只能容納 %1 個位元組；基本 ASCII 以外的字元每個佔兩個或更多位元組。</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>唯一識別碼</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>註冊編號</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>電池電量 %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>自我測試</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>設定組</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>AEC 狀態</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>能耗</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>平均電流, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>電壓, V</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>能量, Wh</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>參考能量, Wh</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>容量, mAh</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>唯一識別碼</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>註冊編號</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>平均速度, km/h</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>平均轉速, 1/min</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>最高速度, km/h</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>最高轉速, 1/min</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>溫度, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>衛星數</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>硬體版本</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
</context>
<context>
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>限制器設定組：</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>無限制（僅遙測）</translation>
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
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>使用者註冊編號（國家、號碼）：</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>設定/重設使用者密碼</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>再次輸入：</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>遙測更新頻率（Hz）：</translation>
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
        <translation>記錄器（僅適用於限制器記錄器版本 1.0、1.1、1.2、2.0、3.5 及 Vyr FSR Logger）</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>記錄器寫入頻率（Hz）：</translation>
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
        <translation>記錄器最長寫入時間：</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>馬達極數：</translation>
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
        <translation>轉速感測器比較器準位：</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>最低（間隙 &gt; 5mm 時）</translation>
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
        <translation>中（建議）</translation>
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
        <translation>最高</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger 共振管控制</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>輸入 1 必須連接接收機的油門訊號！ </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>PPM Out1 伺服模式：</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>重複 Input2，單方向減速</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>依轉速控制，由 Input2 偏移</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>減速方向：</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>減速時間, ms：</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>控制轉速最小值：</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) 最小值, ms：</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>控制轉速中間值：</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) 中間值, ms：</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>控制轉速最大值：</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) 最大值, ms：</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>學習模式（可透過重新上電停用！）</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>學習模式狀態：</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>磁鐵數量：</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>無法搜尋裝置的開機載入程式：%1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>找不到裝置的開機載入程式。</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>沒有可傳送的韌體套件。</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>更新完成前與裝置的連線已中斷。</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>韌體更新期間發生藍牙錯誤：%1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>裝置未提供 Secure DFU 服務。</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>開機載入程式沒有 DFU 控制點。</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>開機載入程式的 DFU 控制點無法傳送回應。</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>開機載入程式沒有 DFU 封包特性。</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>開機載入程式回報已接收 %1 位元組，多於已傳送的 %2 位元組。</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>開機載入程式已停止回應：%1 秒內沒有回覆。</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>開機載入程式拒絕了請求或傳送給它的韌體資料。</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>開機載入程式未回報其保存的韌體（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>開機載入程式無法為韌體物件配置空間（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>開機載入程式拒絕確認其收到的韌體封包（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>開機載入程式不接受韌體的 init 封包（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>開機載入程式不接受韌體物件（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>開機載入程式在接收韌體時給出非預期的回覆（錯誤 %1）。</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>韌體送達裝置時已損壞（檢查碼為 %1 而非 %2）。</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>無法在 %1 秒內連線至開機載入程式。</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>開機載入程式保留了另一次更新的韌體資料，且未為本次更新清除。</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>密碼與再次輸入的密碼不同。未儲存任何內容。</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>密碼長度超過 %1 位元組。未儲存任何內容。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>設定未儲存：%1。裝置拒絕了這些設定。</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>無法再次讀取設定：%1。請重新連線到裝置以編輯設定。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>設定未儲存：%1。裝置未連線。</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>預設設定未載入：%1。裝置拒絕了此命令。</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>預設設定未載入：%1。裝置未連線。</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>馬達驅動一般設定</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>PPM 輸入設定</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>馬達設定</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>進角表</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>遠端資料格式不正確。
應為陣列。</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>遠端資料不正確。未收到韌體資訊</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>載入韌體檔案時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>無法儲存韌體檔案，請手動下載</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>韌體檔案已損毀，無法更新</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>選擇韌體檔案...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>復原中：</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>選擇初始化資料分割區</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>建立初始化資料分割區</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>設定 PRN 模式</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>上傳初始化資料</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>檢查初始化資料</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>執行初始化更新</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>選擇主要資料分割區</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>建立主要資料分割區</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>上傳主要韌體</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>檢查主要韌體</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>執行韌體更新</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>未知的狀態：%1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>停止掃描</translation>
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
        <translation>請選擇韌體更新檔案</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>載入韌體更新檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>裝置已成功復原。您現在可以關閉此視窗。</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>開機載入程式已安裝。裝置的主韌體尚未安裝：請選擇其套件並再次復原裝置。</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>復原進行中</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>正在復原裝置。若現在關閉，裝置將停留在開機載入程式中，在重新安裝韌體之前無法運作。</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍要關閉</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>要重新取得已連線裝置的韌體更新資訊嗎？</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>啟動時一律檢查</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>檢查一次</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>裝置韌體更新</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>此裝置有較新的韌體版本可用。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>不再提供更新</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>正在下載韌體… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>正在下載韌體… %1 / %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>目前的限制器韌體：</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>目前的 ESC 韌體：</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>目前的開機載入程式韌體：</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>校正日期：</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>更新狀態</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>更新階段</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>主要韌體</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>重新整理資訊</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>從本機檔案安裝</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>開機載入程式韌體</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>ESC 韌體</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>選擇初始化資料分割區</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>建立初始化資料分割區</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>設定 PRN 模式</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>上傳初始化資料</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>檢查初始化資料</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>執行初始化更新</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>選擇主要資料分割區</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>建立主要資料分割區</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>上傳主要韌體</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>檢查主要韌體</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>執行韌體更新</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>未知的狀態：%1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>請選擇韌體更新檔案</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>載入韌體更新檔案時發生錯誤</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>韌體已成功上傳。請重新連線至裝置。</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>裝置：%1
已安裝：%2
可用：%3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>裝置未在 %1 秒內確認重新啟動進入開機載入程式。請確認裝置已連線，然後再試一次。</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>開機載入程式韌體已安裝。未選擇接著安裝的主要韌體：請安裝主要韌體以完成更新。</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>正在下載韌體…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>正在等待裝置重新啟動進入開機載入程式…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>正在搜尋開機載入程式…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>正在傳送韌體… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>韌體更新進行中</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>韌體更新正在進行。若現在關閉，裝置將停留在開機載入程式中，在重新安裝韌體之前無法運作。</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍要關閉</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>裝置停留在開機載入程式中</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>裝置停留在開機載入程式中。若要復原，請選擇 工具 &gt; 復原裝置，在清單中選取裝置並安裝韌體套件。</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>韌體更新未完成。裝置停留在開機載入程式中，在重新安裝韌體之前無法運作。</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>載入預設設定</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>遙測檢視</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>一般 &amp; 記錄器設定</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>連線：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>比賽時間（s）：</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>溫度（°C）：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>轉速：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>衛星數：</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>油門：</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>場次編號：</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>保留 0：</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>保留 1：</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>保留 2：</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>保留 3：</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>保留 4：</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>保留 5：</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>保留 6：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>無法連線至裝置。錯誤代碼：%1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>已連線。正在讀取資料</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>已探索服務</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>限制已完成</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>限制已啟動</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>逐步降低</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比賽中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 重新導向至不允許的位址</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 太慢</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 已 %2 秒未傳送資料</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 傳送了超過 %2 位元組</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 傳送的標頭資料超過允許的上限</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 回應 %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 重新導向超過 %2 次</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>限制器設定</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>設定組名稱：</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>能量上限（Wh）：</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>開始計算能量的電流（A）：</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>比賽時間（分、秒）：</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;時&apos; mm &apos;分&apos; ss &apos;秒&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>油門限制（超過上限後）（%）：</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>降低時間（超過上限後）（s）：</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>限制時間（s）：</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>中斷電池連接時重設能量：</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>主動能量控制（AEC）（僅適用於版本 3.0 及 3.5）</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>啟用 AEC：</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>起跑最大消耗（%）：</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>額外時間（比賽時間結束後）（s）：</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>最小限制佔空比（%）：</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>電壓反接！</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>校準錯誤</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>電流反向！</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>自我測試錯誤</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>已校準：%1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>起跑時電壓過高！</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>結束時電壓過低！</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>電變訊號線接錯！</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>紅線斷路！</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>已限制</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比賽中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>作用中</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>無限制！</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>僅供測試！</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>使用者模式 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>使用者模式 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>使用者模式 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>使用者模式 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>使用者模式 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>使用者模式 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>使用者模式 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>使用者模式 8</translation>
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
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>無法連線到裝置。請再試一次。</translation>
    </message>
</context>
<context>
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>載入預設設定</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>遙測檢視</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>記錄器</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>終端機</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>ESC 設定</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>一般 &amp; 記錄器設定</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>無限制（僅遙測）(0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>連線：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>能量上限（Wh）：</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>比賽時間（s）：</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>相對能量消耗（%）：</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>平均電流（10 秒）：</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>電流（A）：</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>電壓（V）：</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>能量（Wh）：</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>功率：</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>平均功率</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>功率對速度</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>容量（mAh）：</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>溫度（°C）：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>轉速：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>衛星數：</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV：</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>油門：</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>進角：</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>場次編號：</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>保留 0（TriggerRaceStarted）：</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>保留 1（aecConsRef）：</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>保留 2（aecConsFdb）：</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>保留 3（aecOut）：</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>保留 4（refMaxPpm）：</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>保留 5（raceTimeRelative）：</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>保留 6：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>無法連線至裝置。錯誤代碼：%1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>已連線。正在讀取資料</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>已探索服務</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 rpm</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>限制已完成</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>限制已啟動</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>逐步降低</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>比賽中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>建立時間：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>使用者：</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>座標：</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>設定組：</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>馬達極數：</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>參考能量：</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>記錄頻率：</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>開機載入程式版本：</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>ESC 韌體版本：</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>讀取記錄檔時發生錯誤</translation>
    </message>
</context>
<context>
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>讀取已停止。請在裝置連線後再試一次。</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>裝置上沒有比賽 %1。</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>記錄標頭未完整收到</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>%2 位元組中只收到 %1</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>資料與裝置的校驗和不符</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>裝置已有 %1 秒未傳送任何資料</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>與裝置的連線已中斷</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>讀取已停止</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>比賽 %1 宣告的資料量超過記錄器所能容納的大小。</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>比賽 %1 不完整：%2。</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>已收到的資料保留為不完整的比賽（「x」檔案）。</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>未儲存任何資料。</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>「讀取新記錄」會重新讀取。</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>先前儲存的完整讀取已保留；這次收到的資料未儲存。</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>無法將場次 %1 的 CSV 匯出寫入 %2：
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>無法將場次 %1 的記錄儲存至 %2：
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>讀取裝置上的內容</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>讀取所有記錄</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>讀取新記錄</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>讀取所選項目</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>清除記錄</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>另外匯出為 CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>已讀取的記錄 - 資料夾內容</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>裝置上的記錄</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>記錄讀取速度：0 kbit/s</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>請按一下「讀取裝置上的內容」</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>記錄讀取速度：%1 kbit/s</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>記錄未儲存</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>選擇記錄資料夾</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>讀取完目前的比賽後停止</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>立即停止</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>立即停止；已收到的此比賽資料將保留為不完整</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1（不在裝置上）</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>讀取結束：已讀取 %2 場比賽中的 %1 場，%3 場失敗，%4 場未讀取。</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>讀取結束：已讀取 %2 場比賽中的 %1 場，%3 場失敗，%4 場未讀取，%5 場不在裝置上。</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>無法向裝置發出請求：裝置未連線。</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>馬達驅動一般設定</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>BEC 電壓（V）：</translation>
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
        <translation>電壓切斷閾值（V）：</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>馬達模式</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>佔空比</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>定轉速</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>救援設定</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Anti carrot 模式（FailSafe 值必須設為低於零！）：</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>救援 LED 閃爍：</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>旋轉方向：</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>正轉</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>每伏特轉速：</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>極數：</translation>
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
        <translation>感測器設定</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>QEP 初始偏移：</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>QEP 方向：</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>相位偏移：</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>進角設定</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>進角模式：</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>固定加 Boost</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>表格加 Boost</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>固定進角值（°）：</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Boost 最大附加進角（°）：</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>輸入密碼...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>油門通道</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>全油門位置（ms）： </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>設為目前位置</translation>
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
        <translation>進角通道</translation>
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
        <translation>無日期</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>檔案名稱超出記錄資料夾範圍</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>磁碟已滿。請釋放一些空間後再讀取記錄。</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>您沒有寫入資料夾 %1 的權限。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>資料夾 %1 不存在且無法建立。</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>您的磁碟配額已用完。請釋放一些空間後再讀取記錄。</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>進角表</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>電流, A</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>電壓, V</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>最大進角值：</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>電流遞增步距, A：</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>電流步數：</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>電壓遞增步距：</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>電壓步數：</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>另一個應用程式已在檢查或下載更新。</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>自動更新需要可寫入的 AppImage。請將其移至您擁有的資料夾，並從該處啟動。</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>更新失敗：%1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>無法在 AppImage 旁建立更新鎖定檔。</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>您使用的是最新版本。</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>可用版本：%1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>正在準備下載...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>正在下載更新（%1 / %2）...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>下載已中斷，您可以稍後再試。</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>更新已就緒，請重新啟動以安裝。</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>應用程式更新</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>更新應用程式前，請完成裝置操作並中斷裝置連線。</translation>
    </message>
</context>
<context>
    <name>VyrTune::MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>裝置系列</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>應用程式記錄</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>復原裝置</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>顯示/隱藏應用程式記錄</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>應用程式更新...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>限制器</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>FSR 記錄器</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>記錄未儲存</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>正在儲存比賽記錄；儲存完成後 VyrTune 將關閉。</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>應用程式更新</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>檢查是否有新版應用程式。</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>自動下載更新</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>重新啟動前，請關閉另一個應用程式並完成所有裝置操作。設定與記錄將會保留。</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>更新並重新啟動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
</context>
</TS>
