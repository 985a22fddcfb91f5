// The item bar's help page says in which order its sections are used, in the words the
// program itself refuses with.
#include "BookingWorld.h"

#include "mainframe/HelpFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace timetable_test;

namespace {

class ItemBarHelpTest : public BookingWorld {};

TEST_F(ItemBarHelpTest, ThePageSaysTheTutorGoesBeforeTheSubjectAndQuotesTheRefusal)
{
    // A subject placed first into a class timetable is refused: that is the text the page quotes.
    ASSERT_NE(OpenClass1A(), nullptr);
    EXPECT_FALSE(CPlacement::PlaceSubject(QStringLiteral("Maths"), Row(0), Col(0)));
    ASSERT_EQ(fake.messages.size(), 1);
    const QString refusal = fake.LastText();

    QTemporaryDir folder;
    ASSERT_TRUE(CHelpFiles::Extract(folder.path()));
    QFile file(folder.filePath(QStringLiteral("itembar.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype order = page.indexOf(QStringLiteral("<ol id=\"order\">"));
    ASSERT_GE(order, 0) << "the page has an ordered list of the steps";
    const QString steps = page.mid(order, page.indexOf(QStringLiteral("</ol>"), order) - order);
    EXPECT_TRUE(steps.contains(QLatin1Char('"') + refusal + QLatin1Char('"'))) << refusal.toStdString();
    const QRegularExpression tutorThenSubject(QStringLiteral("class or a room timetable.*<b>tutor</b> first.*<b>subject</b>"));
    EXPECT_TRUE(tutorThenSubject.match(steps).hasMatch());
    EXPECT_TRUE(steps.contains(QStringLiteral("tutor timetable")));
}

}  // namespace
