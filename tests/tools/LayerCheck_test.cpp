/*
 * Checks the rules that keep the source tree in layers: a file may include only its own layer or
 * lower ones, and SQL text belongs in the data and model layers. The first tests pass strings and
 * lists straight to the single steps, which are the layer order, the recognition of SQL, the
 * reading of literals and the comparison with the list of known files. The last two write a small
 * source tree to a temporary directory and run the scans over it, where those steps have to work
 * together.
 */
#include "LayerCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using LayerCheck::Finding;

TEST(LayerCheckTest, IncludesMayPointOnlyDownTheOrder)
{
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // A layer may include itself, as the timetable row shows. Model and controls both lie below
    // app but are not open to each other: model may not reach controls/grid, and controls/widgets
    // may not reach model.
    const Case cases[] = {
        {"data", "platform", true},
        {"model", "data", true},
        {"controls/grid", "platform", true},
        {"app", "model", true},
        {"app", "controls/widgets", true},
        {"timetable", "app", true},
        {"wizards", "timetable", true},
        {"masterdata", "wizards", true},
        {"mainframe", "masterdata", true},
        {"shell", "mainframe", true},
        {"timetable", "timetable", true},
        {"platform", "data", false},
        {"data", "model", false},
        {"model", "controls/grid", false},
        {"controls/grid", "controls/widgets", false},
        {"controls/widgets", "model", false},
        {"app", "timetable", false},
        {"app", "mainframe", false},
        {"timetable", "wizards", false},
        {"timetable", "mainframe", false},
        {"wizards", "masterdata", false},
        {"masterdata", "mainframe", false},
        {"mainframe", "shell", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerCheck::MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(LayerCheckTest, StatementsAreSqlAndSentencesAreNot)
{
    struct Case {
        const char* text;
        bool sql;
    };
    // Neither letter case nor a leading keyword settles it. "select * from %s" is a statement and
    // "Select atleast one from the timeTable" is not, though both hold select and from. A fragment
    // that starts with WHERE counts, while a table name alone does not.
    const Case cases[] = {
        {"SELECT ID FROM QX_TT_CLASS_TB", true},
        {"select * from %s where Name='%s'", true},
        {"Select ID from QX_TT_TIMETABLEVIEW_TB where %s=%d", true},
        {"SELECT last_insert_rowid()", true},
        {"SELECT %s FROM QX_TT_SLOT_TB WHERE StartTime = '%s'", true},   // the columns given by a placeholder
        {"INSERT INTO QX_TT_ROOM_TB (Name) VALUES ('%s')", true},
        {"UPDATE QX_TT_SLOT_TB SET SubjectID = %d", true},
        {"DELETE FROM QX_TT_XTITLE_TB WHERE TimeTableViewID = %d", true},
        {"CREATE INDEX IF NOT EXISTS Slots ON QX_TT_SLOT_TB(StartTime, DOW)", true},
        {"VACUUM", true},
        {" WHERE ID IN (SELECT TimeTableViewID FROM QX_TT_SLOT_TB)", true},
        {"Select a Position", false},
        {"Select atleast one from the timeTable", false},
        {"Please Select the Class to be Deleted", false},
        {"Are you sure want to delete this Class", false},
        {"Delete Currently Opened Timetable ", false},
        {"&Select All\tCtrl+A", false},
        {"Update", false},
        {"QX_TT_CLASS_TB", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerCheck::IsSql(c.text), c.sql) << c.text;
}

TEST(LayerCheckTest, LiteralsAreReadAsTheCompilerReadsThem)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::string> literals;
    };
    // Pieces that stand next to each other form one literal even with a comment and a line break
    // between them, so SQL split over lines is seen whole. An apostrophe needs care too: in '"'
    // the quote must not open a string, and in 1'000 it must not start a character that would
    // swallow the "a" after it.
    const Case cases[] = {
        {"joined pieces", "f(\"DELETE \" /* x */\n  \"FROM T\");", {"DELETE FROM T"}},
        {"separate calls", "f(\"a\"); g(\"b\");", {"a", "b"}},
        {"escaped quote", R"(f("say \"SELECT x FROM t\""))", {"say \"SELECT x FROM t\""}},
        {"raw literal", "f(R\"x(SELECT \"ID\" FROM T)x\");", {"SELECT \"ID\" FROM T"}},
        {"comments hold none", "// \"SELECT * FROM T\"\n/* \"DELETE FROM T\" */ f(1);", {}},
        {"a quote as a character", "if (c == '\"') f(\"a\");", {"a"}},
        {"digit separator", "int n = 1'000; f(\"a\");", {"a"}},
    };
    for (const Case& c : cases) {
        // Only the texts are compared, in source order. The line numbers of the findings are
        // covered by the include test further down.
        std::vector<std::string> texts;
        for (const Finding& f : LayerCheck::StringLiterals(c.source))
            texts.push_back(f.text);
        EXPECT_EQ(texts, c.literals) << c.name;
    }
}

TEST(LayerCheckTest, TheListOfFilesWithSqlMustNameExactlyThoseThatHoldSome)
{
    struct Case {
        const char* name;
        std::vector<std::string> holding, listed, problems;
    };
    // The list is checked both ways. A file with SQL that is not listed is a problem, and so is a
    // listed file that holds none, so the list has to shrink as files lose their SQL. The messages
    // are compared word for word.
    const Case cases[] = {
        {"exact", {"a.cpp", "b.cpp"}, {"a.cpp", "b.cpp"}, {}},
        {"unlisted", {"a.cpp", "b.cpp"}, {"a.cpp"}, {"b.cpp: holds SQL text outside src/model and src/data"}},
        {"stale", {"a.cpp"}, {"a.cpp", "gone.cpp"},
         {"gone.cpp: listed as holding SQL text, but holds none: take it off the list"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayerCheck::SqlListProblems(c.holding, c.listed), c.problems) << c.name;
}

class LayerTreeTest : public ::testing::Test {
protected:
    // The leading directories of the relative path decide the layer the file belongs to. They are
    // created first, because opening a QFile for writing does not make missing directories. The
    // file is closed when this function returns, so the text is on disk before a scan starts.
    void Write(const QString& relative, const QByteArray& text)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::filesystem::path Root() const { return m_dir.path().toStdString(); }

    // Each test gets a fixture object of its own and so a fresh, empty tree, which is removed
    // together with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(LayerTreeTest, AnUpwardIncludeIsCaughtAndDownwardOnesAreNot)
{
    Write("app/Upward.cpp", "#include \"app/SkedraApp.h\"\n#include \"mainframe/MainFrame.h\"\n");
    Write("model/Beside.h", "#pragma once\n#include \"controls/grid/GridCtrl.h\"\n");
    // "stray" is not one of the layers, so even an include of data, which the layers above it may
    // use, is reported.
    Write("stray/Loose.cpp", "#include \"data/AdoRecordset.h\"\n");
    // None of these is reported: names without a directory, such as "Down.h" and "resource.h", and
    // headers in angle brackets say nothing about a layer, and app and data lie below timetable.
    Write("timetable/Down.cpp",
          "#include \"timetable/Down.h\"\n#include \"Down.h\"\n#include \"app/SkedraApp.h\"\n"
          "#include \"data/DbError.h\"\n#include \"resource.h\"\n#include <QString>\n");
    Write("timetable/Down.h", "#pragma once\n");
    Write("shell/main.cpp", "#include \"mainframe/MainFrame.h\"\n#include \"model/TimetableKind.h\"\n");

    std::vector<std::string> found;
    for (const Finding& f : LayerCheck::UpwardIncludes(Root()))
        found.push_back(f.file + ":" + std::to_string(f.line) + " " + f.text);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "app/Upward.cpp:2 #include \"mainframe/MainFrame.h\"",
                         "model/Beside.h:2 #include \"controls/grid/GridCtrl.h\"",
                         "stray/Loose.cpp:1 #include \"data/AdoRecordset.h\"",
                     }));
}

TEST_F(LayerTreeTest, SqlIsFoundOnlyInTheWindowLayersAndNotInMessages)
{
    Write("timetable/Reads.cpp", "void f() { rs.Open(\"SELECT ID FROM QX_TT_CLASS_TB WHERE Name='%s'\"); }\n");
    // Headers are scanned as well as sources, and a literal is found inside QStringLiteral just as
    // in a plain call.
    Write("wizards/Writes.h", "inline void f() { Run(QStringLiteral(\"DELETE FROM QX_TT_SLOT_TB\")); }\n");
    // Has a statement in a comment and two messages that begin with Select. Reading literals must
    // drop the first and the SQL test the other two, so the file stays out of the result.
    Write("masterdata/Messages.cpp",
          "// SELECT * FROM QX_TT_CLASS_TB is the model's\n"
          "void f() { Show(QStringLiteral(\"Select a Position\"));\n"
          "  Show(QStringLiteral(\"Select atleast one from the timeTable\")); }\n");
    // This statement and the next one in model are real SQL, but these two layers may hold it, so
    // neither file is expected in the result.
    Write("data/Store.cpp", "void f() { rs.Open(\"SELECT ID FROM QX_TT_ROOM_TB\"); }\n");
    Write("model/SlotStore.cpp", "void f() { rs.Open(\"DELETE FROM QX_TT_SLOT_TB\"); }\n");

    EXPECT_EQ(LayerCheck::FilesHoldingSql(Root()),
              (std::vector<std::string>{"timetable/Reads.cpp", "wizards/Writes.h"}));
}

}  // namespace
