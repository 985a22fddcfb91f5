#pragma once
// A measured college: a copy of its generated file, temporary settings, quiet dialogs, an
// application object connected to the copy and a client area for timetable windows.
#include "CollegeGenerator.h"
#include "QuietServices.h"
#include "app/SkedraApp.h"

#include <QMdiArea>
#include <QTemporaryDir>

#include <memory>

class CTimetableGrid;

namespace College {

// A working copy of a college file with settings files of its own; the stores point at
// them while it exists. The copy lives in memory (/dev/shm) unless SKEDRA_BENCH_DIR names
// another folder: every commit still runs, but a shared disk's flushes would drown the
// figures of our own layers.
class BenchFiles {
public:
    explicit BenchFiles(const QString& collegeFile);
    ~BenchFiles();
    const QString& DatabasePath() const { return m_database; }
    bool Ok() const { return m_ok; }

private:
    static QString WorkFolder();

    QTemporaryDir m_dir;
    QString m_database;
    bool m_ok = false;
};

class BenchWorld {
public:
    BenchWorld(const QString& collegeFile, const Size& size, unsigned seed);
    ~BenchWorld();

    bool Ok() const { return m_ok; }
    const Plan& GetPlan() const { return m_plan; }
    CSkedraApp& App() { return *m_app; }
    const QString& DatabasePath() const { return m_files.DatabasePath(); }

    // Opens a class timetable through the loader and paints its grid once; null on failure.
    CTimetableGrid* OpenClass(int cls);
    void CloseWindows();

    QuietServices services;

private:
    BenchFiles m_files;
    Plan m_plan;
    std::unique_ptr<CSkedraApp> m_app;
    std::unique_ptr<QMdiArea> m_area;
    bool m_ok = false;
};

}  // namespace College
