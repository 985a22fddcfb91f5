#pragma once
// Keeps each benchmark's median (or its only run) while the console shows the runs, and
// prints them at the end as one table over the colleges; it notes any benchmark that failed.
#include <benchmark/benchmark.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>

class BenchTableReporter : public benchmark::ConsoleReporter {
public:
    struct Figure {
        double microseconds = 0;
        double statements = -1;
        double megabytes = -1;
    };

    void ReportRuns(const std::vector<Run>& runs) override;
    // 1 once any benchmark ended with an error, else 0: a program's exit code.
    int ExitCode() const { return m_failed ? 1 : 0; }
    // One row per measure, one column pair per college (the first is the base of the ratio).
    void PrintTable(std::FILE* out, const QStringList& colleges) const;

private:
    QMap<QString, Figure> m_figures;   // "measure/college"
    bool m_failed = false;
};
