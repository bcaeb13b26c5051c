#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "applog.h"
#include "progressbardelegate.h"

#include <QActionGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTabBar>
#include <QTimer>

MainWindow::MainWindow(TranslatorList translatorList, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , deviceModel(&discovery)
    , fsrLoggerModel(&discovery)
    , translators(std::move(translatorList))
{
    ui->setupUi(this);
    createLanguageSelector();

    QSettings settings;
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);

    proxyModel = new ScanListSortProxy(this);
    progressBarDelegate = new ProgressBarDelegate(ui->tableView);
    ui->tableView->setModel(proxyModel);
    ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The form enabled sorting before there was a model, so nothing is sorted yet: show no
    // sort mark until the user picks a column.
    ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    auto *familyGroup = new QActionGroup(this);
    familyGroup->setExclusive(true);
    ui->actionLimiter->setCheckable(true);
    ui->actionFsr_Logger->setCheckable(true);
    familyGroup->addAction(ui->actionLimiter);
    familyGroup->addAction(ui->actionFsr_Logger);
    connect(familyGroup, &QActionGroup::triggered, this, [this](QAction *action) {
        const int mode = action == ui->actionFsr_Logger ? 2 : 1;
        setDevicesFamilyMode(mode);
        QSettings().setValue(QStringLiteral("devicesFamilyMode"), mode);
    });
    setDevicesFamilyMode(settings.value(QStringLiteral("devicesFamilyMode"), 0).toInt());

    connect(ui->actionE_xit, &QAction::triggered, qApp, &QCoreApplication::exit);

    discovery.start();

    // The scanner tab stays: hide its close buttons although device tabs are closable.
    QTabBar *tabBar = ui->tabWidget->tabBar();
    for (const auto side : {QTabBar::LeftSide, QTabBar::RightSide}) {
        if (QWidget *button = tabBar->tabButton(0, side))
            button->resize(0, 0);
    }

    ui->dockWidgetContents->layout()->addWidget(createAppLogView(ui->dockWidgetContents));

    QTimer::singleShot(0, this, [this] { ui->actionToggleApplicationLog->setChecked(ui->dockLog->isVisible()); });
    connect(ui->actionToggleApplicationLog, &QAction::toggled, ui->dockLog, &QWidget::setVisible);

    setWindowTitle(windowTitleText());
}

MainWindow::~MainWindow()
{
    QSettings settings;
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState(0));
    delete ui;
    translators.clear();
}

QString MainWindow::windowTitleText()
{
    return QCoreApplication::applicationName() + QStringLiteral("  v ") + QCoreApplication::applicationVersion()
           + QStringLiteral(" (") + QLatin1String(__DATE__) + QStringLiteral(")  [")
           + QCoreApplication::organizationName() + QLatin1Char(']');
}

void MainWindow::setDevicesFamilyMode(int mode)
{
    if (mode == 2) {
        proxyModel->setSourceModel(&fsrLoggerModel);
        ui->tableView->clearSelection();
        ui->tableView->setItemDelegateForColumn(4, ui->tableView->itemDelegate());
    } else {
        proxyModel->setSourceModel(&deviceModel);
        ui->tableView->clearSelection();
        ui->tableView->setItemDelegateForColumn(4, progressBarDelegate);
    }
    ui->actionLimiter->setChecked(mode != 2);
    ui->actionFsr_Logger->setChecked(mode == 2);
}

void MainWindow::createLanguageSelector()
{
    ::createLanguageSelector(ui->menubar, [this](QComboBox *selector) { changeLanguage(selector); });
}

void MainWindow::changeLanguage(QComboBox *selector)
{
    switchLanguage(selector->currentData(Qt::UserRole).toString(), translators);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's own title would replace the program's.
        setWindowTitle(windowTitleText());
    }
    QMainWindow::changeEvent(event);
}
