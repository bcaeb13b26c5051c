<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AuthorizationDialog</name>
    <message>
        <source>Password request</source>
        <translation>Запрос пароля</translation>
    </message>
    <message>
        <source>Please enter limiter access password</source>
        <translation>Введите пароль доступа к ограничителю</translation>
    </message>
    <message>
        <source>The password was not accepted.</source>
        <translation>Пароль не принят.</translation>
    </message>
    <message>
        <source>The password is too long. At most %1 bytes fit; letters outside plain ASCII take two or more bytes each.</source>
        <translation>Пароль слишком длинный. Помещается не более %1 байт; буквы вне базового ASCII занимают по два байта и больше.</translation>
    </message>
</context>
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
    <name>CommonSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Limiter settings set:</source>
        <translation>Набор настроек ограничителя:</translation>
    </message>
    <message>
        <source>No Limits (telemetry only)</source>
        <translation>Без ограничений (только телеметрия)</translation>
    </message>
    <message>
        <source>Mini Exp/Mono/Hydro 21Wh</source>
        <translation>Mini Exp/Mono/Hydro 21 Вт·ч</translation>
    </message>
    <message>
        <source>Exp/Mono1/Hydro 60Wh</source>
        <translation>Exp/Mono1/Hydro 60 Вт·ч</translation>
    </message>
    <message>
        <source>Mono2/Hydro2 120Wh</source>
        <translation>Mono2/Hydro2 120 Вт·ч</translation>
    </message>
    <message>
        <source>VOD-A 180Wh</source>
        <translation>VOD-A 180 Вт·ч</translation>
    </message>
    <message>
        <source>Mini VOD-A 42Wh</source>
        <translation>Mini VOD-A 42 Вт·ч</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>User reg number (country, number):</source>
        <translation>Рег. номер пользователя (страна, номер):</translation>
    </message>
    <message>
        <source>Set/reset user password</source>
        <translation>Установить/сбросить пароль пользователя</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>пароль:</translation>
    </message>
    <message>
        <source>repeat:</source>
        <translation>повтор:</translation>
    </message>
    <message>
        <source>Telemetry update frequency (Hz):</source>
        <translation>Частота обновления телеметрии (Гц):</translation>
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
        <translation>Логгер (только для версий ограничителя-логгера 1.0, 1.1, 1.2, 2.0, 3.5 и Vyr FSR Logger)</translation>
    </message>
    <message>
        <source>Logger write frequency (Hz):</source>
        <translation>Частота записи логгера (Гц):</translation>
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
        <translation>Макс. время записи логгера:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Число полюсов мотора:</translation>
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
        <translation>Уровень компаратора датчика оборотов:</translation>
    </message>
    <message>
        <source>Lowest (for gap &gt; 5mm)</source>
        <translation>Самый низкий (для зазора &gt; 5 мм)</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium-</source>
        <translation>Средний-</translation>
    </message>
    <message>
        <source>Medium (recomended)</source>
        <translation>Средний (рекомендуется)</translation>
    </message>
    <message>
        <source>Medium+</source>
        <translation>Средний+</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>High+</source>
        <translation>Высокий+</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимальный</translation>
    </message>
    <message>
        <source>Vyr FSR Logger Resonance pipe control</source>
        <translation>Vyr FSR Logger: управление резонансной трубой</translation>
    </message>
    <message>
        <source>Input 1 must be connected to throttle signal from receiver! </source>
        <translation>Вход 1 должен быть подключён к сигналу газа от приёмника! </translation>
    </message>
    <message>
        <source>PPM Out1 servo mode:</source>
        <translation>Режим сервы PPM Out1:</translation>
    </message>
    <message>
        <source>Repeat Input2 with one direction slowdown</source>
        <translation>Повтор Input2 с замедлением в одном направлении</translation>
    </message>
    <message>
        <source>Control from RPM with offset by Input2</source>
        <translation>Управление по оборотам со смещением от Input2</translation>
    </message>
    <message>
        <source>Slowdown direction:</source>
        <translation>Направление замедления:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Slowdown time, ms:</source>
        <translation>Время замедления, мс:</translation>
    </message>
    <message>
        <source>Control RPM minimum:</source>
        <translation>Минимальные обороты управления:</translation>
    </message>
    <message>
        <source>PPM (Out1) min, ms:</source>
        <translation>PPM (Out1) мин., мс:</translation>
    </message>
    <message>
        <source>Control RPM medium:</source>
        <translation>Средние обороты управления:</translation>
    </message>
    <message>
        <source>PPM (Out1) med, ms:</source>
        <translation>PPM (Out1) сред., мс:</translation>
    </message>
    <message>
        <source>Control RPM maximum:</source>
        <translation>Максимальные обороты управления:</translation>
    </message>
    <message>
        <source>PPM (Out1) max, ms:</source>
        <translation>PPM (Out1) макс., мс:</translation>
    </message>
    <message>
        <source>Learning mode. (Can be disabled by power cycling!)</source>
        <translation>Режим обучения (отключается перезапуском питания!)</translation>
    </message>
    <message>
        <source>Learning mode status:</source>
        <translation>Состояние режима обучения:</translation>
    </message>
    <message>
        <source>Magnets count:</source>
        <translation>Количество магнитов:</translation>
    </message>
</context>
<context>
    <name>DFUUpdater</name>
    <message>
        <source>Cannot search for the device&apos;s bootloader: %1</source>
        <translation>Не удаётся начать поиск загрузчика устройства: %1</translation>
    </message>
    <message>
        <source>The device&apos;s bootloader was not found.</source>
        <translation>Загрузчик устройства не найден.</translation>
    </message>
    <message>
        <source>No firmware package to send.</source>
        <translation>Нет пакета прошивки для отправки.</translation>
    </message>
    <message>
        <source>The connection to the device was lost before the update was complete.</source>
        <translation>Соединение с устройством потеряно до завершения обновления.</translation>
    </message>
    <message>
        <source>Bluetooth error during the firmware update: %1</source>
        <translation>Ошибка Bluetooth при обновлении прошивки: %1</translation>
    </message>
    <message>
        <source>The device offers no Secure DFU service.</source>
        <translation>Устройство не предоставляет службу Secure DFU.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU control point.</source>
        <translation>У загрузчика нет точки управления DFU.</translation>
    </message>
    <message>
        <source>The bootloader&apos;s DFU control point cannot send answers.</source>
        <translation>Точка управления DFU загрузчика не может отправлять ответы.</translation>
    </message>
    <message>
        <source>The bootloader has no DFU packet characteristic.</source>
        <translation>У загрузчика нет характеристики пакетов DFU.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Загрузчик сообщает о приёме %1 байт — больше, чем отправлено (%2 байт).</translation>
    </message>
    <message>
        <source>The bootloader stopped answering: no reply within %1 seconds.</source>
        <translation>Загрузчик перестал отвечать: нет ответа в течение %1 с.</translation>
    </message>
    <message>
        <source>The bootloader refused a request or the firmware data sent to it.</source>
        <translation>Загрузчик отклонил запрос или отправленные ему данные прошивки.</translation>
    </message>
    <message>
        <source>The bootloader did not report the firmware it holds (error %1).</source>
        <translation>Загрузчик не сообщил, какую прошивку он содержит (ошибка %1).</translation>
    </message>
    <message>
        <source>The bootloader could not make room for the firmware object (error %1).</source>
        <translation>Загрузчику не удалось выделить место для объекта прошивки (ошибка %1).</translation>
    </message>
    <message>
        <source>The bootloader refused to confirm the firmware packets it receives (error %1).</source>
        <translation>Загрузчик отказался подтверждать получаемые пакеты прошивки (ошибка %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware&apos;s init packet (error %1).</source>
        <translation>Загрузчик не принял init-пакет прошивки (ошибка %1).</translation>
    </message>
    <message>
        <source>The bootloader did not accept the firmware object (error %1).</source>
        <translation>Загрузчик не принял объект прошивки (ошибка %1).</translation>
    </message>
    <message>
        <source>The bootloader gave an unexpected answer while receiving the firmware (error %1).</source>
        <translation>Загрузчик дал неожиданный ответ при приёме прошивки (ошибка %1).</translation>
    </message>
    <message>
        <source>The firmware arrived damaged at the device (checksum %1 instead of %2).</source>
        <translation>Прошивка пришла на устройство повреждённой (контрольная сумма %1 вместо %2).</translation>
    </message>
    <message>
        <source>The bootloader could not be connected within %1 s.</source>
        <translation>Не удалось подключиться к загрузчику в течение %1 с.</translation>
    </message>
    <message>
        <source>The bootloader kept firmware data of another update and did not clear it for this one.</source>
        <translation>Загрузчик сохранил данные прошивки другого обновления и не очистил их для этого.</translation>
    </message>
</context>
<context>
    <name>DeviceTab</name>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>The password and its repeat differ. Nothing was saved.</source>
        <translation>Пароль и его повтор не совпадают. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The password is longer than %1 bytes. Nothing was saved.</source>
        <translation>Пароль длиннее %1 байт. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device refused them.</source>
        <translation>Настройки не сохранены: %1. Устройство их отклонило.</translation>
    </message>
    <message>
        <source>The settings could not be read again: %1. Reconnect to the device to edit them.</source>
        <translation>Не удалось повторно прочитать настройки: %1. Подключитесь к устройству заново, чтобы изменить их.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1. The device is not connected.</source>
        <translation>Настройки не сохранены: %1. Устройство не подключено.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device refused the command.</source>
        <translation>Настройки по умолчанию не загружены: %1. Устройство отклонило команду.</translation>
    </message>
    <message>
        <source>The default settings were not loaded: %1. The device is not connected.</source>
        <translation>Настройки по умолчанию не загружены: %1. Устройство не подключено.</translation>
    </message>
</context>
<context>
    <name>EscSettings</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Общие настройки привода</translation>
    </message>
    <message>
        <source>PPM inputs settings</source>
        <translation>Настройки входов PPM</translation>
    </message>
    <message>
        <source>Motor settings</source>
        <translation>Настройки мотора</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Таблица тайминга</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>Incorrect remote data format.
Expected array.</source>
        <translation>Неверный формат удалённых данных.
Ожидался массив.</translation>
    </message>
    <message>
        <source>Incorrect remote data. No firmware info received</source>
        <translation>Неверные удалённые данные. Сведения о прошивке не получены</translation>
    </message>
    <message>
        <source>Error loading firmware file: %1</source>
        <translation>Ошибка загрузки файла прошивки: %1</translation>
    </message>
    <message>
        <source>Cannot save firmware file, please download it manually</source>
        <translation>Не удаётся сохранить файл прошивки, загрузите его вручную</translation>
    </message>
    <message>
        <source>Firmware file corrupted, can&apos;t update</source>
        <translation>Файл прошивки повреждён, обновление невозможно</translation>
    </message>
</context>
<context>
    <name>FirmwareRecoveryDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Select firmware file...</source>
        <translation>Выберите файл прошивки...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Recovering:</source>
        <translation>Восстановление:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Выбор раздела данных инициализации</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Создание раздела данных инициализации</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Установка режима PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Загрузка данных инициализации</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Проверка данных инициализации</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Применение данных инициализации</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Выбор основного раздела данных</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Создание основного раздела данных</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Загрузка основной прошивки</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Проверка основной прошивки</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Применение обновления прошивки</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Неизвестное состояние: %1</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Повторить поиск</translation>
    </message>
    <message>
        <source>Stop scanning</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1dBi</source>
        <translation>%1 дБи</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Выберите файл обновления прошивки</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Ошибка загрузки файла обновления прошивки</translation>
    </message>
    <message>
        <source>Device was recovered successully. You can close this window now.</source>
        <translation>Устройство успешно восстановлено. Теперь это окно можно закрыть.</translation>
    </message>
    <message>
        <source>The bootloader was installed. The device&apos;s main firmware is still to be installed: choose its package and recover the device again.</source>
        <translation>Загрузчик установлен. Основную прошивку устройства ещё нужно установить: выберите её пакет и восстановите устройство ещё раз.</translation>
    </message>
    <message>
        <source>Recovery running</source>
        <translation>Идёт восстановление</translation>
    </message>
    <message>
        <source>A device is being recovered. If you close now, it stays in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Идёт восстановление устройства. Если закрыть сейчас, оно останется в загрузчике и не будет работать, пока прошивка не будет установлена заново.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Всё равно закрыть</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateCheckRequestWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Refresh firmware update information for connected devices?</source>
        <translation>Обновить сведения об обновлениях прошивки для подключённых устройств?</translation>
    </message>
    <message>
        <source>Always check at startup</source>
        <translation>Всегда проверять при запуске</translation>
    </message>
    <message>
        <source>Check once</source>
        <translation>Проверить один раз</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePrompt</name>
    <message>
        <source>Device firmware update</source>
        <translation>Обновление прошивки устройства</translation>
    </message>
    <message>
        <source>A newer firmware version is available for this device.</source>
        <translation>Для этого устройства доступна более новая версия прошивки.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Do not offer updates</source>
        <translation>Не предлагать обновления</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWidget</name>
    <message>
        <source>Downloading the firmware… %1</source>
        <translation>Загрузка прошивки… %1</translation>
    </message>
    <message>
        <source>Downloading the firmware… %1 of %2</source>
        <translation>Загрузка прошивки… %1 из %2</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Current limiter firmware:</source>
        <translation>Текущая прошивка ограничителя:</translation>
    </message>
    <message>
        <source>Current ESC firmware:</source>
        <translation>Текущая прошивка регулятора:</translation>
    </message>
    <message>
        <source>Current bootloader firmware:</source>
        <translation>Текущая прошивка загрузчика:</translation>
    </message>
    <message>
        <source>Calibration date:</source>
        <translation>Дата калибровки:</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Состояние обновления</translation>
    </message>
    <message>
        <source>Update state</source>
        <translation>Этап обновления</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Main firmware</source>
        <translation>Основная прошивка</translation>
    </message>
    <message>
        <source>Refresh information</source>
        <translation>Обновить сведения</translation>
    </message>
    <message>
        <source>Install from local file</source>
        <translation>Установить из локального файла</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Bootloader firmware</source>
        <translation>Прошивка загрузчика</translation>
    </message>
    <message>
        <source>ESC firmware</source>
        <translation>Прошивка регулятора</translation>
    </message>
    <message>
        <source>Select init data partition</source>
        <translation>Выбор раздела данных инициализации</translation>
    </message>
    <message>
        <source>Create init data partition</source>
        <translation>Создание раздела данных инициализации</translation>
    </message>
    <message>
        <source>Set PRN mode</source>
        <translation>Установка режима PRN</translation>
    </message>
    <message>
        <source>Upload init data</source>
        <translation>Загрузка данных инициализации</translation>
    </message>
    <message>
        <source>Check init data</source>
        <translation>Проверка данных инициализации</translation>
    </message>
    <message>
        <source>Execute init update</source>
        <translation>Применение данных инициализации</translation>
    </message>
    <message>
        <source>Select main data partition</source>
        <translation>Выбор основного раздела данных</translation>
    </message>
    <message>
        <source>Create main data partition</source>
        <translation>Создание основного раздела данных</translation>
    </message>
    <message>
        <source>Upload main firmware</source>
        <translation>Загрузка основной прошивки</translation>
    </message>
    <message>
        <source>Check main firmware</source>
        <translation>Проверка основной прошивки</translation>
    </message>
    <message>
        <source>Execute firmware update</source>
        <translation>Применение обновления прошивки</translation>
    </message>
    <message>
        <source>Unknown state: %1</source>
        <translation>Неизвестное состояние: %1</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Please select firmware update file</source>
        <translation>Выберите файл обновления прошивки</translation>
    </message>
    <message>
        <source>Error loading firmware update file</source>
        <translation>Ошибка загрузки файла обновления прошивки</translation>
    </message>
    <message>
        <source>Firmware was uploaded successully. Please reconnect to device.</source>
        <translation>Прошивка успешно загружена. Подключитесь к устройству заново.</translation>
    </message>
    <message>
        <source>Device: %1
Installed: %2
Available: %3</source>
        <translation>Устройство: %1
Установлена: %2
Доступна: %3</translation>
    </message>
    <message>
        <source>The device did not confirm its restart into the bootloader within %1 seconds. Check that it is connected and try again.</source>
        <translation>Устройство не подтвердило перезапуск в загрузчик в течение %1 с. Проверьте, что оно подключено, и попробуйте снова.</translation>
    </message>
    <message>
        <source>The bootloader firmware was installed. No main firmware was chosen to follow it: install the main firmware to finish the update.</source>
        <translation>Прошивка загрузчика установлена. Основная прошивка для установки после неё не выбрана: установите основную прошивку, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>Downloading the firmware…</source>
        <translation>Загрузка прошивки…</translation>
    </message>
    <message>
        <source>Waiting for the device to restart into its bootloader…</source>
        <translation>Ожидание перезапуска устройства в загрузчик…</translation>
    </message>
    <message>
        <source>Searching for the bootloader…</source>
        <translation>Поиск загрузчика…</translation>
    </message>
    <message>
        <source>Sending the firmware… %1 %</source>
        <translation>Передача прошивки… %1 %</translation>
    </message>
    <message>
        <source>Firmware update running</source>
        <translation>Идёт обновление прошивки</translation>
    </message>
    <message>
        <source>A firmware update is running. If you close now, the device is left in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Идёт обновление прошивки. Если закрыть сейчас, устройство останется в загрузчике и не будет работать, пока прошивка не будет установлена заново.</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Всё равно закрыть</translation>
    </message>
    <message>
        <source>Device left in its bootloader</source>
        <translation>Устройство осталось в загрузчике</translation>
    </message>
    <message>
        <source>The device stays in its bootloader. To bring it back, choose Tools &gt; Recover device, pick the device in the list and install the firmware package.</source>
        <translation>Устройство остаётся в загрузчике. Чтобы вернуть его, выберите Инструменты &gt; Восстановить устройство, выберите устройство в списке и установите пакет прошивки.</translation>
    </message>
    <message>
        <source>The firmware update did not finish. The device is in its bootloader and does not work until its firmware is installed again.</source>
        <translation>Обновление прошивки не завершено. Устройство находится в загрузчике и не будет работать, пока прошивка не будет установлена заново.</translation>
    </message>
</context>
<context>
    <name>FsrLoggerSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Загрузить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Логгер</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Общие настройки &amp; логгер</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
</context>
<context>
    <name>FsrLoggerTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Соединение:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Время гонки (с):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Температура (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Обороты:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Спутники:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Газ:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Номер сессии:</translation>
    </message>
    <message>
        <source>Reserved 0:</source>
        <translation>Резерв 0:</translation>
    </message>
    <message>
        <source>Reserved 1:</source>
        <translation>Резерв 1:</translation>
    </message>
    <message>
        <source>Reserved 2:</source>
        <translation>Резерв 2:</translation>
    </message>
    <message>
        <source>Reserved 3:</source>
        <translation>Резерв 3:</translation>
    </message>
    <message>
        <source>Reserved 4:</source>
        <translation>Резерв 4:</translation>
    </message>
    <message>
        <source>Reserved 5:</source>
        <translation>Резерв 5:</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Резерв 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Не удаётся подключиться к устройству. Код ошибки: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Подключено. Чтение данных</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Службы обнаружены</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Ограничение завершено</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Ограничение включено</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Плавное снижение</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Гонка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
</context>
<context>
    <name>HttpsFetch</name>
    <message>
        <source>%1 redirected to an address that is not allowed</source>
        <translation>%1 перенаправил на недопустимый адрес</translation>
    </message>
    <message>
        <source>%1 is too slow</source>
        <translation>%1 работает слишком медленно</translation>
    </message>
    <message>
        <source>%1 sent no data for %2 s</source>
        <translation>%1 не присылал данных %2 с</translation>
    </message>
    <message>
        <source>%1 sent more than %2 bytes</source>
        <translation>%1 прислал больше %2 байт</translation>
    </message>
    <message>
        <source>%1 sent more header data than allowed</source>
        <translation>%1 прислал больше данных заголовков, чем допустимо</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 ответил: %2</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times</source>
        <translation>%1 перенаправил более %2 раз</translation>
    </message>
</context>
<context>
    <name>LimitSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Limiter settings</source>
        <translation>Настройки ограничителя</translation>
    </message>
    <message>
        <source>Settings set name:</source>
        <translation>Название набора настроек:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Лимит энергии (Вт·ч):</translation>
    </message>
    <message>
        <source>Start energy count current (A):</source>
        <translation>Ток начала подсчёта энергии (А):</translation>
    </message>
    <message>
        <source>Race time (min, sec):</source>
        <translation>Время гонки (мин, с):</translation>
    </message>
    <message>
        <source>hh &apos;h&apos; mm &apos;m&apos; ss &apos;s&apos;</source>
        <translation>hh &apos;ч&apos; mm &apos;мин&apos; ss &apos;с&apos;</translation>
    </message>
    <message>
        <source>Throttle limit (after limit over) (%):</source>
        <translation>Ограничение газа (после исчерпания лимита) (%):</translation>
    </message>
    <message>
        <source>Ramp down time (after limit over) (s):</source>
        <translation>Время плавного снижения (после исчерпания лимита) (с):</translation>
    </message>
    <message>
        <source>Limit time (s):</source>
        <translation>Время ограничения (с):</translation>
    </message>
    <message>
        <source>Reset energy by battery disconnect:</source>
        <translation>Сброс энергии при отключении батареи:</translation>
    </message>
    <message>
        <source>Active Energy Control (AEC) (Only for versions 3.0 and 3.5)</source>
        <translation>Активный контроль энергии (AEC) (только для версий 3.0 и 3.5)</translation>
    </message>
    <message>
        <source>Enable AEC:</source>
        <translation>Включить AEC:</translation>
    </message>
    <message>
        <source>Max start consumption (%):</source>
        <translation>Макс. расход на старте (%):</translation>
    </message>
    <message>
        <source>Additional time (after race time over) (s):</source>
        <translation>Дополнительное время (после окончания гонки) (с):</translation>
    </message>
    <message>
        <source>Min limiting duty (%):</source>
        <translation>Мин. скважность ограничения (%):</translation>
    </message>
</context>
<context>
    <name>LimiterDevice</name>
    <message>
        <source>Voltage reverse!</source>
        <translation>Обратная полярность напряжения!</translation>
    </message>
    <message>
        <source>Calibrate error</source>
        <translation>Ошибка калибровки</translation>
    </message>
    <message>
        <source>Current reverse!</source>
        <translation>Обратное направление тока!</translation>
    </message>
    <message>
        <source>Self test error</source>
        <translation>Ошибка самотеста</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Calibrated: %1.%2</source>
        <translation>Откалибровано: %1.%2</translation>
    </message>
    <message>
        <source>Start overvoltage!</source>
        <translation>Перенапряжение на старте!</translation>
    </message>
    <message>
        <source>End undervoltage!</source>
        <translation>Пониженное напряжение на финише!</translation>
    </message>
    <message>
        <source>ESC SIGNAL WIRE CONNECT WRONG!</source>
        <translation>СИГНАЛЬНЫЙ ПРОВОД РЕГУЛЯТОРА ПОДКЛЮЧЁН НЕВЕРНО!</translation>
    </message>
    <message>
        <source>RED WIRE BROKEN!</source>
        <translation>ОБРЫВ КРАСНОГО ПРОВОДА!</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Ограничено</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Гонка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>No limits!</source>
        <translation>Без ограничений!</translation>
    </message>
    <message>
        <source>Test only!</source>
        <translation>Только для теста!</translation>
    </message>
    <message>
        <source>User mode1</source>
        <translation>Пользовательский режим 1</translation>
    </message>
    <message>
        <source>User mode2</source>
        <translation>Пользовательский режим 2</translation>
    </message>
    <message>
        <source>User mode3</source>
        <translation>Пользовательский режим 3</translation>
    </message>
    <message>
        <source>User mode4</source>
        <translation>Пользовательский режим 4</translation>
    </message>
    <message>
        <source>User mode5</source>
        <translation>Пользовательский режим 5</translation>
    </message>
    <message>
        <source>User mode6</source>
        <translation>Пользовательский режим 6</translation>
    </message>
    <message>
        <source>User mode7</source>
        <translation>Пользовательский режим 7</translation>
    </message>
    <message>
        <source>User mode8</source>
        <translation>Пользовательский режим 8</translation>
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
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Failed to connect to the device. Please try again.</source>
        <translation>Не удалось подключиться к устройству. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>LimiterSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Загрузить настройки по умолчанию</translation>
    </message>
    <message>
        <source>Telemetry View</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Логгер</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>ESC settings</source>
        <translation>Настройки регулятора</translation>
    </message>
    <message>
        <source>Common &amp; Logger settings</source>
        <translation>Общие настройки &amp; логгер</translation>
    </message>
    <message>
        <source>No Limits (telemetry only) (0)</source>
        <translation>Без ограничений (только телеметрия) (0)</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Обновление прошивки</translation>
    </message>
</context>
<context>
    <name>LimiterTelemetryWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Соединение:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Energy limit (Wh):</source>
        <translation>Лимит энергии (Вт·ч):</translation>
    </message>
    <message>
        <source>Race time (s):</source>
        <translation>Время гонки (с):</translation>
    </message>
    <message>
        <source>Relative energy consumption (%):</source>
        <translation>Относительный расход энергии (%):</translation>
    </message>
    <message>
        <source>Average current (10sec):</source>
        <translation>Средний ток (10 с):</translation>
    </message>
    <message>
        <source>Current (A):</source>
        <translation>Ток (А):</translation>
    </message>
    <message>
        <source>Voltage (V):</source>
        <translation>Напряжение (В):</translation>
    </message>
    <message>
        <source>Energy (Wh):</source>
        <translation>Энергия (Вт·ч):</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Мощность:</translation>
    </message>
    <message>
        <source>Power avg</source>
        <translation>Средняя мощность</translation>
    </message>
    <message>
        <source>Power to speed</source>
        <translation>Мощность к скорости</translation>
    </message>
    <message>
        <source>Capacity (mAh):</source>
        <translation>Ёмкость (мА·ч):</translation>
    </message>
    <message>
        <source>Temperature (C):</source>
        <translation>Температура (°C):</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Обороты:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Satellites:</source>
        <translation>Спутники:</translation>
    </message>
    <message>
        <source>KV:</source>
        <translation>KV:</translation>
    </message>
    <message>
        <source>Throttle:</source>
        <translation>Газ:</translation>
    </message>
    <message>
        <source>Timing:</source>
        <translation>Тайминг:</translation>
    </message>
    <message>
        <source>Session number:</source>
        <translation>Номер сессии:</translation>
    </message>
    <message>
        <source>Reserved 0 (TriggerRaceStarted):</source>
        <translation>Резерв 0 (TriggerRaceStarted):</translation>
    </message>
    <message>
        <source>Reserved 1 (aecConsRef):</source>
        <translation>Резерв 1 (aecConsRef):</translation>
    </message>
    <message>
        <source>Reserved 2 (aecConsFdb):</source>
        <translation>Резерв 2 (aecConsFdb):</translation>
    </message>
    <message>
        <source>Reserved 3 (aecOut):</source>
        <translation>Резерв 3 (aecOut):</translation>
    </message>
    <message>
        <source>Reserved 4 (refMaxPpm):</source>
        <translation>Резерв 4 (refMaxPpm):</translation>
    </message>
    <message>
        <source>Reserved 5 (raceTimeRelative):</source>
        <translation>Резерв 5 (raceTimeRelative):</translation>
    </message>
    <message>
        <source>Reserved 6:</source>
        <translation>Резерв 6:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Cannot connect to device. Error code: %1
%2</source>
        <translation>Не удаётся подключиться к устройству. Код ошибки: %1
%2</translation>
    </message>
    <message>
        <source>Connected. Reading data</source>
        <translation>Подключено. Чтение данных</translation>
    </message>
    <message>
        <source>Services discovered</source>
        <translation>Службы обнаружены</translation>
    </message>
    <message>
        <source>%1 rpm</source>
        <translation>%1 об/мин</translation>
    </message>
    <message>
        <source>Limiting complete</source>
        <translation>Ограничение завершено</translation>
    </message>
    <message>
        <source>Limiting engaged</source>
        <translation>Ограничение включено</translation>
    </message>
    <message>
        <source>Rampdown</source>
        <translation>Плавное снижение</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Гонка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
</context>
<context>
    <name>LimiterTerminal</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>LogDescriptionWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Created at:</source>
        <translation>Создан:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>Координаты:</translation>
    </message>
    <message>
        <source>Settings set:</source>
        <translation>Набор настроек:</translation>
    </message>
    <message>
        <source>Motor poles:</source>
        <translation>Число полюсов мотора:</translation>
    </message>
    <message>
        <source>Energy reference:</source>
        <translation>Опорная энергия:</translation>
    </message>
    <message>
        <source>Log frequency:</source>
        <translation>Частота записи журнала:</translation>
    </message>
    <message>
        <source>Hardware version:</source>
        <translation>Версия оборудования:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Booloader version:</source>
        <translation>Версия загрузчика:</translation>
    </message>
    <message>
        <source>esc fw version:</source>
        <translation>Версия прошивки регулятора:</translation>
    </message>
    <message>
        <source>Error reading log file</source>
        <translation>Ошибка чтения файла журнала</translation>
    </message>
</context>
<context>
    <name>LogDownloader</name>
    <message>
        <source>Reading stopped. Try again once the device is connected.</source>
        <translation>Чтение остановлено. Повторите, когда устройство будет подключено.</translation>
    </message>
    <message>
        <source>Race %1 is not on the device.</source>
        <translation>Гонки %1 нет на устройстве.</translation>
    </message>
    <message>
        <source>the log header did not arrive whole</source>
        <translation>заголовок журнала получен не полностью</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes arrived</source>
        <translation>получено только %1 из %2 байт</translation>
    </message>
    <message>
        <source>the data does not match the device&apos;s checksum</source>
        <translation>данные не совпадают с контрольной суммой устройства</translation>
    </message>
    <message>
        <source>the device sent nothing for %1 seconds</source>
        <translation>устройство ничего не передавало %1 секунд</translation>
    </message>
    <message>
        <source>the connection to the device was lost</source>
        <translation>соединение с устройством потеряно</translation>
    </message>
    <message>
        <source>reading was stopped</source>
        <translation>чтение остановлено</translation>
    </message>
    <message>
        <source>Race %1 announces more data than a logger can hold.</source>
        <translation>Гонка %1 объявляет больше данных, чем может хранить логгер.</translation>
    </message>
    <message>
        <source>Race %1 is not complete: %2.</source>
        <translation>Гонка %1 прочитана не полностью: %2.</translation>
    </message>
    <message>
        <source>What arrived is kept as an incomplete race (&quot;x&quot; file).</source>
        <translation>Полученные данные сохранены как неполная гонка (файл с «x»).</translation>
    </message>
    <message>
        <source>Nothing of it was saved.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>&quot;Read New Logs&quot; reads it again.</source>
        <translation>«Прочитать новые журналы» прочитает её снова.</translation>
    </message>
    <message>
        <source>The complete read of it saved earlier is kept; what arrived this time was not saved.</source>
        <translation>Полная копия, сохранённая ранее, оставлена; полученное в этот раз не сохранено.</translation>
    </message>
</context>
<context>
    <name>LogSaves</name>
    <message>
        <source>The CSV export of session %1 could not be written to %2:
%3</source>
        <translation>Экспорт сессии %1 в CSV не удалось записать в %2:
%3</translation>
    </message>
    <message>
        <source>The log of session %1 could not be saved to %2:
%3</source>
        <translation>Журнал сессии %1 не удалось сохранить в %2:
%3</translation>
    </message>
</context>
<context>
    <name>LoggerWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read what&apos;s on the device</source>
        <translation>Прочитать список на устройстве</translation>
    </message>
    <message>
        <source>Read All Logs</source>
        <translation>Прочитать все журналы</translation>
    </message>
    <message>
        <source>Read New Logs</source>
        <translation>Прочитать новые журналы</translation>
    </message>
    <message>
        <source>Read selected</source>
        <translation>Прочитать выбранные</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Очистить журналы</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Additionaly export as CSV</source>
        <translation>Дополнительно экспортировать в CSV</translation>
    </message>
    <message>
        <source>Logs already read - what is in the directory</source>
        <translation>Уже прочитанные журналы — содержимое папки</translation>
    </message>
    <message>
        <source>Logs on device</source>
        <translation>Журналы на устройстве</translation>
    </message>
    <message>
        <source>Log read speed: 0 kbit/s</source>
        <translation>Скорость чтения журнала: 0 кбит/с</translation>
    </message>
    <message>
        <source>Click &quot;Read what&apos;s on the device&quot;</source>
        <translation>Нажмите «Прочитать список на устройстве»</translation>
    </message>
    <message>
        <source>Log read speed: %1 kbit/s</source>
        <translation>Скорость чтения журнала: %1 кбит/с</translation>
    </message>
    <message>
        <source>Log not saved</source>
        <translation>Журнал не сохранён</translation>
    </message>
    <message>
        <source>Select logs directory</source>
        <translation>Выберите папку журналов</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop after the race being read</source>
        <translation>Остановить после текущей гонки</translation>
    </message>
    <message>
        <source>Stop now</source>
        <translation>Остановить сейчас</translation>
    </message>
    <message>
        <source>Stop at once; what arrived of this race is kept as incomplete</source>
        <translation>Остановить сразу; полученная часть гонки сохраняется как неполная</translation>
    </message>
    <message>
        <source>%1 (not on the device)</source>
        <translation>%1 (нет на устройстве)</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read.</source>
        <translation>Чтение завершено: прочитано гонок %1 из %2, с ошибкой %3, не прочитано %4.</translation>
    </message>
    <message>
        <source>Reading ended: %1 of %2 races read, %3 failed, %4 not read, %5 not on the device.</source>
        <translation>Чтение завершено: прочитано гонок %1 из %2, с ошибкой %3, не прочитано %4, нет на устройстве %5.</translation>
    </message>
    <message>
        <source>The device could not be asked: it is not connected.</source>
        <translation>Не удалось отправить запрос устройству: оно не подключено.</translation>
    </message>
</context>
<context>
    <name>MotorDriveSettWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Motor drive common</source>
        <translation>Общие настройки привода</translation>
    </message>
    <message>
        <source>BEC voltage (V):</source>
        <translation>Напряжение BEC (В):</translation>
    </message>
    <message>
        <source>5V</source>
        <translation>5 В</translation>
    </message>
    <message>
        <source>6V</source>
        <translation>6 В</translation>
    </message>
    <message>
        <source>7.4V</source>
        <translation>7,4 В</translation>
    </message>
    <message>
        <source>8.4V</source>
        <translation>8,4 В</translation>
    </message>
    <message>
        <source>MaxRefDuty:</source>
        <translation>MaxRefDuty:</translation>
    </message>
    <message>
        <source>MaxRefRPM:</source>
        <translation>MaxRefRPM:</translation>
    </message>
    <message>
        <source>MaxRefPhCurr (A):</source>
        <translation>MaxRefPhCurr (А):</translation>
    </message>
    <message>
        <source>MaxRefDCCurr (A):</source>
        <translation>MaxRefDCCurr (А):</translation>
    </message>
    <message>
        <source>MaxRefDcPower (W):</source>
        <translation>MaxRefDcPower (Вт):</translation>
    </message>
    <message>
        <source>Voltage cutoff treshold (V):</source>
        <translation>Порог отсечки по напряжению (В):</translation>
    </message>
    <message>
        <source>Motor mode</source>
        <translation>Режим мотора</translation>
    </message>
    <message>
        <source>Duty</source>
        <translation>Скважность</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Регулятор оборотов</translation>
    </message>
    <message>
        <source>Rescue settings</source>
        <translation>Настройки спасения</translation>
    </message>
    <message>
        <source>Anti carrot mode (FailSafe value must me set below zero!):</source>
        <translation>Режим Anti carrot (значение FailSafe должно быть ниже нуля!):</translation>
    </message>
    <message>
        <source>Rescue led flash:</source>
        <translation>Мигание светодиода при спасении:</translation>
    </message>
</context>
<context>
    <name>MotorSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Rotate direction:</source>
        <translation>Направление вращения:</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Прямое</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Обратное</translation>
    </message>
    <message>
        <source>RPM to volt:</source>
        <translation>Обороты на вольт:</translation>
    </message>
    <message>
        <source>Poles:</source>
        <translation>Полюса:</translation>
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
        <translation>Настройки датчика</translation>
    </message>
    <message>
        <source>Qep init offset:</source>
        <translation>Начальное смещение QEP:</translation>
    </message>
    <message>
        <source>Qep direction:</source>
        <translation>Направление QEP:</translation>
    </message>
    <message>
        <source>Phase offset:</source>
        <translation>Смещение фазы:</translation>
    </message>
    <message>
        <source>Timing settings</source>
        <translation>Настройки тайминга</translation>
    </message>
    <message>
        <source>Timing mode:</source>
        <translation>Режим тайминга:</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Фиксированный</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Fixed and boost</source>
        <translation>Фиксированный и буст</translation>
    </message>
    <message>
        <source>Table and boost</source>
        <translation>Таблица и буст</translation>
    </message>
    <message>
        <source>Timing fixed value (deg):</source>
        <translation>Фиксированное значение тайминга (°):</translation>
    </message>
    <message>
        <source>Timing max boost add value (deg):</source>
        <translation>Макс. добавка тайминга бустом (°):</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Enter password...</source>
        <translation>Ввести пароль...</translation>
    </message>
</context>
<context>
    <name>PpmSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Throttle channel</source>
        <translation>Канал газа</translation>
    </message>
    <message>
        <source>Full throttle position (ms): </source>
        <translation>Положение полного газа (мс): </translation>
    </message>
    <message>
        <source>Set current position</source>
        <translation>Задать текущее положение</translation>
    </message>
    <message>
        <source>Stop position (ms): </source>
        <translation>Положение остановки (мс): </translation>
    </message>
    <message>
        <source>FailSafe position (ms): </source>
        <translation>Положение FailSafe (мс): </translation>
    </message>
    <message>
        <source>Timing channel</source>
        <translation>Канал тайминга</translation>
    </message>
    <message>
        <source>Max timing position (ms): </source>
        <translation>Положение макс. тайминга (мс): </translation>
    </message>
    <message>
        <source>Min timing position (ms): </source>
        <translation>Положение мин. тайминга (мс): </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>NoDate</source>
        <translation>БезДаты</translation>
    </message>
    <message>
        <source>The file name leaves the logs folder</source>
        <translation>Имя файла выходит за пределы папки журналов</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and read the log again.</source>
        <translation>Диск заполнен. Освободите место и прочитайте журнал снова.</translation>
    </message>
    <message>
        <source>You have no permission to write into the folder %1.</source>
        <translation>Нет прав на запись в папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and cannot be created.</source>
        <translation>Папка %1 не существует и не может быть создана.</translation>
    </message>
    <message>
        <source>Your disk quota is used up. Free some space and read the log again.</source>
        <translation>Ваша дисковая квота исчерпана. Освободите место и прочитайте журнал снова.</translation>
    </message>
</context>
<context>
    <name>TimingTableWidget</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Timing table</source>
        <translation>Таблица тайминга</translation>
    </message>
    <message>
        <source>Current, A</source>
        <translation>Ток, А</translation>
    </message>
    <message>
        <source>Voltage, V</source>
        <translation>Напряжение, В</translation>
    </message>
    <message>
        <source>Max timing value:</source>
        <translation>Макс. значение тайминга:</translation>
    </message>
    <message>
        <source>Current increase step, A:</source>
        <translation>Шаг увеличения тока, А:</translation>
    </message>
    <message>
        <source>Current steps:</source>
        <translation>Шагов по току:</translation>
    </message>
    <message>
        <source>Voltage increase step:</source>
        <translation>Шаг увеличения напряжения:</translation>
    </message>
    <message>
        <source>Voltage steps:</source>
        <translation>Шагов по напряжению:</translation>
    </message>
</context>
<context>
    <name>UpdateController</name>
    <message>
        <source>The other application is already checking or downloading an update.</source>
        <translation>Другое приложение уже проверяет или загружает обновление.</translation>
    </message>
    <message>
        <source>Automatic updates require a writable AppImage. Move it to a folder you own and start it there.</source>
        <translation>Для автоматических обновлений нужен AppImage, доступный для записи. Переместите его в свою папку и запустите оттуда.</translation>
    </message>
    <message>
        <source>Update failed: %1</source>
        <translation>Ошибка обновления: %1</translation>
    </message>
    <message>
        <source>Cannot create the update lock file beside the AppImage.</source>
        <translation>Не удаётся создать файл блокировки обновления рядом с AppImage.</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Available: %1 %2</source>
        <translation>Доступно: %1 %2</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Подготовка загрузки...</translation>
    </message>
    <message>
        <source>Downloading update (%1 of %2)...</source>
        <translation>Загрузка обновления (%1 из %2)...</translation>
    </message>
    <message>
        <source>The download was interrupted. You can retry later.</source>
        <translation>Загрузка прервана. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The update is ready. Restart to install it.</source>
        <translation>Обновление готово. Перезапустите приложение, чтобы установить его.</translation>
    </message>
    <message>
        <source>Application updates</source>
        <translation>Обновления приложения</translation>
    </message>
    <message>
        <source>Finish device operations and disconnect devices before updating the applications.</source>
        <translation>Перед обновлением приложений завершите операции с устройствами и отключите устройства.</translation>
    </message>
</context>
<context>
    <name>VyrTune::MainWindow</name>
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
    <message>
        <source>Log not saved</source>
        <translation>Журнал не сохранён</translation>
    </message>
    <message>
        <source>Saving race logs; VyrTune closes when they are saved.</source>
        <translation>Сохранение журналов гонок; VyrTune закроется, когда они будут сохранены.</translation>
    </message>
</context>
<context>
    <name>VyrUpdateDialog</name>
    <message>
        <source>Application updates</source>
        <translation>Обновления приложения</translation>
    </message>
    <message>
        <source>Check for a new application version.</source>
        <translation>Проверить наличие новой версии приложения.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Download updates automatically</source>
        <translation>Автоматически загружать обновления</translation>
    </message>
    <message>
        <source>Before restarting, close the other application and finish all device operations. Settings and logs will be preserved.</source>
        <translation>Перед перезапуском закройте другое приложение и завершите все операции с устройствами. Настройки и журналы сохранятся.</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Загрузить обновление</translation>
    </message>
    <message>
        <source>Update and restart</source>
        <translation>Обновить и перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
</TS>
