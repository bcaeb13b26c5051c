/*
 * Wraps its generated form: the constructor builds it, the destructor deletes it, and a language
 * change resets the window title.
 */
#include "openlogwidget.h"
#include "ui_openlogwidget.h"

#include <QEvent>

OpenLogWidget::OpenLogWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OpenLogWidget)
{
    ui->setupUi(this);
}

OpenLogWidget::~OpenLogWidget()
{
    delete ui;
}

void OpenLogWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QWidget::changeEvent(event);
}
