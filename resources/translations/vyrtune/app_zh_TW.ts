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
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>開機載入程式拒絕了藍牙要求（錯誤 %1）。</translation>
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
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>開機載入程式的回應不完整：%1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>開機載入程式拒絕了要求 %1，結果為 %2。</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>開機載入程式拒絕了要求 %1，延伸錯誤為 %2。</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>開機載入程式回報已接收 %1 位元組，多於已傳送的 %2 位元組。</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>韌體清單大於 %1 位元組</translation>
    </message>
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
        <source>the file is larger than %1 bytes</source>
        <translation>檔案大於 %1 位元組</translation>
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
    <name>MainWindow</name>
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
        <source>Cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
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
