#include "data/DbTransaction.h"

#include "data/AdoRecordset.h"

namespace {

// One name for all: the engine matches a savepoint's name to the innermost one, so nested
// changes still end in order, and the statement texts stay few for the statement cache.
const QString kBegin = QStringLiteral("SAVEPOINT skedra_change");
const QString kRelease = QStringLiteral("RELEASE skedra_change");
const QString kRollBack = QStringLiteral("ROLLBACK TO skedra_change");

}  // namespace

CDbTransaction::CDbTransaction() : CDbTransaction(*CAdoRecordset::DefaultConnection()) {}

CDbTransaction::CDbTransaction(CAdoConnection& connection) : m_pConnection(&connection)
{
    Run(kBegin);
    m_bOpen = true;
}

CDbTransaction::~CDbTransaction()
{
    if (m_bOpen)
        RollBack();
}

void CDbTransaction::Run(const QString& statement)
{
    CAdoRecordset rs(*m_pConnection);
    rs.OpenStatement(statement);
}

void CDbTransaction::Commit()
{
    try {
        Run(kRelease);
        m_bOpen = false;
    } catch (...) {
        RollBack();
        throw;
    }
}

void CDbTransaction::RollBack() noexcept
{
    m_bOpen = false;
    try {
        Run(kRollBack);
        Run(kRelease);
    } catch (...) {
        // The connection is gone or the engine already undid the change.
    }
}
