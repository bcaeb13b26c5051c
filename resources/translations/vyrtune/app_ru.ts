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
        <source>The bootloader refused a Bluetooth request (error %1).</source>
        <translation>Загрузчик отклонил запрос Bluetooth (ошибка %1).</translation>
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
        <source>Incomplete answer from the bootloader: %1</source>
        <translation>Неполный ответ загрузчика: %1</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with result %2.</source>
        <translation>Загрузчик отклонил запрос %1 с результатом %2.</translation>
    </message>
    <message>
        <source>The bootloader refused request %1 with extended error %2.</source>
        <translation>Загрузчик отклонил запрос %1 с расширенной ошибкой %2.</translation>
    </message>
    <message>
        <source>The bootloader reports %1 bytes received, more than the %2 bytes sent.</source>
        <translation>Загрузчик сообщает о приёме %1 байт — больше, чем отправлено (%2 байт).</translation>
    </message>
</context>
<context>
    <name>FirmwareDownloader</name>
    <message>
        <source>The firmware list is larger than %1 bytes</source>
        <translation>Список прошивок больше %1 байт</translation>
    </message>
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
        <source>the file is larger than %1 bytes</source>
        <translation>файл больше %1 байт</translation>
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
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
