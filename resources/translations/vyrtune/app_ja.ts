<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</TS>
