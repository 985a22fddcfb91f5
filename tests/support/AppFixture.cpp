/*
 * Creates a new application object for each test and opens it on that test's own database;
 * TearDown destroys it while the database, settings and fake services still exist.
 */
#include "support/AppFixture.h"

void AppFixture::SetUp()
{
    app = std::make_unique<CSkedraApp>();
    app->m_strProvider = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;");
    app->m_strDataSource = QStringLiteral("Data Source=") + db.Path();
    app->m_strConnection = app->m_strProvider + app->m_strDataSource;
    app->m_DbRegistry.m_strDbPath = db.Path();
    app->m_DbRegistry.m_strConStrg = app->m_strProvider;
    ASSERT_TRUE(app->OpenDatabase()) << fake.LastText().toStdString();
    app->LoadLocalSettings();
}

void AppFixture::TearDown() { app.reset(); }
