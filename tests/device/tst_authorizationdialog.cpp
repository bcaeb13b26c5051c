// The password dialog: its form, the show-password button and the length rule.

#include "device/authorizationdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Each private slot runs as one QtTest test function; passwordLength_data feeds passwordLength one
// row at a time, and every test builds a dialog of its own, so no test depends on what an earlier
// one left behind.
class tst_AuthorizationDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void showPasswordButton();
    void passwordLength_data();
    void passwordLength();
    void cancel();
    void languageChangeSetsTextsAgain();
    void refusedPasswordIsSaid();
};

// Pins the dialog's form: the object names that the other tests look up with findChild, its size
// and title, each widget's cell in the grid, and the look of the show button.
void tst_AuthorizationDialog::form()
{
    AuthorizationDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("AuthorizationDialog"));
    QCOMPARE(dialog.size(), QSize(400, 115));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password request"));
    auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
    // Gives a widget's row, column, row span and column span as one list, so a single QCOMPARE
    // checks a whole placement.
    const auto cell = [grid](QWidget *w) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, rowSpan, columnSpan};
    };
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"));
    auto *show = dialog.findChild<QPushButton *>(QStringLiteral("pbShowPassword"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(label && edit && show && buttons);
    QCOMPARE(cell(label), QList<int>({0, 0, 1, 1}));
    QCOMPARE(cell(edit), QList<int>({1, 0, 1, 1}));
    QCOMPARE(cell(show), QList<int>({1, 1, 1, 1}));
    // The button box takes the whole third row, three columns wide, under both the label column
    // and the show button's column.
    QCOMPARE(cell(buttons), QList<int>({2, 0, 1, 3}));
    QCOMPARE(label->text(), QStringLiteral("Please enter limiter access password"));
    // The field starts hidden; showPasswordButton checks how that changes.
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(show->text(), QStringLiteral("\U0001F441"));
    // Checkable, so each click flips its checked state; that state is what switches the echo mode.
    QVERIFY(show->isCheckable());
    QVERIFY(show->isFlat());
    QCOMPARE(show->font().family(), QStringLiteral("Andale Mono"));
    QCOMPARE(show->font().pointSize(), 18);
    QCOMPARE(buttons->orientation(), Qt::Horizontal);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// Each click of the show button toggles the field between Password and Normal echo, and the typed
// text must survive both toggles unchanged.
void tst_AuthorizationDialog::showPasswordButton()
{
    AuthorizationDialog dialog;
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"));
    auto *show = dialog.findChild<QPushButton *>(QStringLiteral("pbShowPassword"));
    // keyClicks sends real key events, so the text enters as typed input and not through setText.
    QTest::keyClicks(edit, QStringLiteral("s3cret"));
    QCOMPARE(dialog.password(), QStringLiteral("s3cret"));
    show->click();
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    show->click();
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.password(), QStringLiteral("s3cret"));
}

// The limit counts UTF-8 bytes, at most 32. 32 'x' is 32 bytes and U+0161 takes two bytes, so 16
// of them also make exactly 32; 33 'x' is one byte over.
void tst_AuthorizationDialog::passwordLength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    // An empty password is accepted: the rule is only an upper bound.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("32 ASCII bytes") << QString(32, QLatin1Char('x')) << true;
    QTest::newRow("16 two-byte letters") << QString(16, QChar(0x0161)) << true;
    QTest::newRow("33 ASCII bytes") << QString(33, QLatin1Char('x')) << false;
    // 17 characters, but 34 bytes: the character count alone would let it through.
    QTest::newRow("17 two-byte letters") << QString(17, QChar(0x0161)) << false;
    // U+20AC takes three bytes in UTF-8, so 11 of them make 33 bytes, one over the limit although
    // only 11 characters.
    QTest::newRow("11 three-byte signs") << QString(11, QChar(0x20AC)) << false;
}

// Presses Ok with the row's password and checks both outcomes: accepted closes the dialog with no
// message; refused keeps it open and shows a message box naming the limit.
void tst_AuthorizationDialog::passwordLength()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    AuthorizationDialog dialog;
    // Shown first so that isVisible afterwards tells whether Ok closed the dialog.
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(password);
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    QString shownMessage;
    // A refusal opens a modal message box: read it and close it.
    QTimer closer;
    // click() does not return while the refusal's modal box runs its own event loop; this timer
    // keeps firing inside that loop, which is how the test reads the box and accepts it.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownMessage = box->text();
            box->accept();
        }
    });
    // Polled every 20 ms; when nothing is refused no modal widget exists and the slot does
    // nothing.
    closer.start(20);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    closer.stop();
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    // An accepted dialog hides itself; a refused one stays on screen.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(shownMessage.isEmpty(), accepted);
    if (!accepted) {
        // The message must state the 32-byte limit.
        QVERIFY(shownMessage.contains(QStringLiteral("32")));
        // The text typed stays for correcting it, and is never shown in the message.
        QCOMPARE(dialog.password(), password);
        QVERIFY(!shownMessage.contains(password));
    }
}

// Cancel must reject exactly once and leave Rejected as the dialog's result code.
void tst_AuthorizationDialog::cancel()
{
    AuthorizationDialog dialog;
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The texts are overwritten first, so the check proves the LanguageChange event sets them again
// instead of leaving the ones from construction.
void tst_AuthorizationDialog::languageChangeSetsTextsAgain()
{
    AuthorizationDialog dialog;
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    label->setText(QStringLiteral("stale"));
    dialog.setWindowTitle(QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&dialog, &change);
    QCOMPARE(label->text(), QStringLiteral("Please enter limiter access password"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password request"));
}

// After a password the device did not accept, the dialog says so, in the user's language.
void tst_AuthorizationDialog::refusedPasswordIsSaid()
{
    // A translator that wraps every AuthorizationDialog source text in angle brackets and returns
    // an empty string for any other context, which Qt takes as no translation; isEmpty returns
    // false so it counts as holding translations. Any retranslated text therefore shows its
    // brackets.
    class Marking : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QLatin1String(context) == QLatin1String("AuthorizationDialog")
                       ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                       : QString();
        }
    };
    AuthorizationDialog dialog;
    dialog.show();
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("lblRefused"));
    QVERIFY(note);
    QVERIFY(!note->isVisible()); // a first request says nothing of the kind
    // The note's text is the plain source string until a translator is installed.
    dialog.setRefused(true);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("The password was not accepted."));
    Marking marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // processEvents lets the LanguageChange caused by the install reach the dialog before the note
    // is read.
    QCoreApplication::processEvents();
    QCOMPARE(note->text(), QStringLiteral("<The password was not accepted.>"));
    // Removing the translator must bring back the plain source text, so the note is retranslated
    // in both directions.
    QVERIFY(QCoreApplication::removeTranslator(&marking));
    QCoreApplication::processEvents();
    QCOMPARE(note->text(), QStringLiteral("The password was not accepted."));
}

QTEST_MAIN(tst_AuthorizationDialog)
#include "tst_authorizationdialog.moc"
