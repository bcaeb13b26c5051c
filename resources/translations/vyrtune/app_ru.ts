<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BluetoothDeviceModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Уникальный ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Batt state %</source>
        <translation>Заряд батареи, %</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Самотест</translation>
    </message>
    <message>
        <source>Sett set</source>
        <translation>Набор настроек</translation>
    </message>
    <message>
        <source>AEC status</source>
        <translation>Состояние AEC</translation>
    </message>
    <message>
        <source>Energy cons</source>
        <translation>Расход энергии</translation>
    </message>
    <message>
        <source>Current avg, A</source>
        <translation>Средний ток, А</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Напряжение, В</translation>
    </message>
    <message>
        <source>Energy, Wh</source>
        <translation>Энергия, Вт·ч</translation>
    </message>
    <message>
        <source>Energy ref, Wh</source>
        <translation>Опорная энергия, Вт·ч</translation>
    </message>
    <message>
        <source>Capacity, mAh</source>
        <translation>Ёмкость, мА·ч</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Версия оборудования</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>BluetoothFsrLoggerModel</name>
    <message>
        <source>Unique ID</source>
        <translation>Уникальный ID</translation>
    </message>
    <message>
        <source>Reg num</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Avg speed, km/h</source>
        <translation>Средняя скорость, км/ч</translation>
    </message>
    <message>
        <source>Avg rpm, 1/min</source>
        <translation>Средние обороты, об/мин</translation>
    </message>
    <message>
        <source>Max speed, km/h</source>
        <translation>Макс. скорость, км/ч</translation>
    </message>
    <message>
        <source>Max rpm, 1/min</source>
        <translation>Макс. обороты, об/мин</translation>
    </message>
    <message>
        <source>Temperature, °C</source>
        <translation>Температура, °C</translation>
    </message>
    <message>
        <source>Satelites</source>
        <translation>Спутники</translation>
    </message>
    <message>
        <source>Hardware ver</source>
        <translation>Версия оборудования</translation>
    </message>
    <message>
        <source>Firmware ver</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Devices family</source>
        <translation>Семейство устройств</translation>
    </message>
    <message>
        <source>Application log</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Recover device</source>
        <translation>Восстановить устройство</translation>
    </message>
    <message>
        <source>Toggle application log</source>
        <translation>Показать/скрыть журнал приложения</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Обновления приложения...</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Ограничитель</translation>
    </message>
    <message>
        <source>Fsr Logger</source>
        <translation>FSR-логгер</translation>
    </message>
</context>
</TS>
