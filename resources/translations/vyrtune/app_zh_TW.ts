<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
</TS>
