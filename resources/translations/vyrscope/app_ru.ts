<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>Δ</source>
        <translation>Δ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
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
    <name>OpenLogWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>PlotView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Parameter %1</source>
        <translation>Параметр %1</translation>
    </message>
    <message>
        <source>%1 cannot be shown: it holds more than %2 values, more than this computer can plot.</source>
        <translation>Файл %1 нельзя показать: в нём больше %2 значений, больше, чем этот компьютер может построить.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: its data is damaged.</source>
        <translation>Файл %1 нельзя показать: его данные повреждены.</translation>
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
    <name>VyrScope::MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сессия</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Settings set</source>
        <translation>Набор настроек</translation>
    </message>
    <message>
        <source>Created at</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open file...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>Application updates...</source>
        <translation>Обновления приложения...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Please select log file</source>
        <translation>Выберите файл журнала</translation>
    </message>
    <message>
        <source>No Name</source>
        <comment>The name of the device for the log</comment>
        <translation>Без имени</translation>
    </message>
    <message>
        <source> (not complete race)</source>
        <comment>Added to the log name if the log is not complete</comment>
        <translation> (незавершённая гонка)</translation>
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
