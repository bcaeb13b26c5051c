<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>游標</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>參數 %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>無法顯示 %1：其中超過 %2 個數值，超出這台電腦能繪製的範圍。</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>無法顯示 %1：其資料已損壞。</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>場次</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>設定組</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>開啟檔案...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>應用程式更新...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>請選擇記錄檔</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>未命名</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (未完成的比賽)</translation>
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
