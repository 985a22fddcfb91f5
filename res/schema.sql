-- The delivered database of Skedra: sixteen tables, their column defaults and the rows
-- the program expects before its first run. Name columns compare without regard to case;
-- day and period titles (StartTime, DOW) compare exactly. Yes/no columns are YESNO and
-- 16-bit columns SMALLINT, so that they read back as the program expects.
-- No index may use a NOCASE column: the program folds NOCASE beyond ASCII, so any tool
-- without its collation would find such an index out of order and call the file damaged.

CREATE TABLE QX_TT_TUTOR_TB   (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_SUBJECT_TB (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_CLASS_TB   (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_ROOM_TB    (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);

CREATE TABLE QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID INTEGER, SubjectID INTEGER);
-- A tutor placement checks the subjects the tutor teaches.
CREATE INDEX QX_TT_TAUGHT_TUTOR_IX ON QX_TT_SUBJECT_TAUGHT_BY_TUTOR_TB (TutorID);

CREATE TABLE QX_TT_TIMETABLEVIEW_TB (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ViewBy TEXT COLLATE NOCASE,
    Name TEXT COLLATE NOCASE,
    TutorID INTEGER DEFAULT 1,
    RoomID INTEGER DEFAULT 1,
    SubjectID INTEGER DEFAULT 1,
    ClassID INTEGER DEFAULT 1,
    Style TEXT COLLATE NOCASE,
    FixedRowHeight INTEGER,
    FixedColWidth INTEGER,
    TitleFont TEXT, ColHeadFont TEXT, RowHeadFont TEXT, PeriodFont TEXT,
    TitleFontSize SMALLINT, ColHeadFontSize SMALLINT, RowHeadFontSize SMALLINT, PeriodFontSize SMALLINT,
    TitleForeground INTEGER, ColHeadForeground INTEGER, RowHeadForeground INTEGER, PeriodForeground INTEGER,
    UnavailableBackground TEXT, UnavailableForeground TEXT);

-- A timetable is found by its owner (its window, the current timetable, the department
-- timetable): one index per owner column.
CREATE INDEX QX_TT_VIEW_CLASS_IX ON QX_TT_TIMETABLEVIEW_TB (ClassID);
CREATE INDEX QX_TT_VIEW_TUTOR_IX ON QX_TT_TIMETABLEVIEW_TB (TutorID);
CREATE INDEX QX_TT_VIEW_ROOM_IX  ON QX_TT_TIMETABLEVIEW_TB (RoomID);

CREATE TABLE QX_TT_XTITLE_TB (TimeTableViewID INTEGER, StartTime TEXT, Duration SMALLINT, Width SMALLINT DEFAULT 1065);
CREATE TABLE QX_TT_YTITLE_TB (TimeTableViewID INTEGER, DOW TEXT, Height SMALLINT DEFAULT 795);
-- Every placement reads its period's duration and every load its titles, by timetable; on
-- the timetable alone, so a timetable's titles still come in the order they were stored.
CREATE INDEX QX_TT_XTITLE_VIEW_IX ON QX_TT_XTITLE_TB (TimeTableViewID);
CREATE INDEX QX_TT_YTITLE_VIEW_IX ON QX_TT_YTITLE_TB (TimeTableViewID);

CREATE TABLE QX_TT_SLOT_TB (
    SubjectID INTEGER DEFAULT 1,
    ClassID INTEGER DEFAULT 1,
    TutorID INTEGER DEFAULT 1,
    RoomID INTEGER DEFAULT 1,
    StartTime TEXT,
    DOW TEXT,
    Duration SMALLINT,
    SpecialID INTEGER);
-- Clash tests and loads look a booking up by its owner and time: keep them flat.
CREATE INDEX QX_TT_SLOT_CLASS_IX ON QX_TT_SLOT_TB (ClassID, StartTime, DOW);
CREATE INDEX QX_TT_SLOT_TUTOR_IX ON QX_TT_SLOT_TB (TutorID, StartTime, DOW);
CREATE INDEX QX_TT_SLOT_ROOM_IX  ON QX_TT_SLOT_TB (RoomID, StartTime, DOW);
-- Auto-fill reads every booking at one time of the week.
CREATE INDEX QX_TT_SLOT_TIME_IX  ON QX_TT_SLOT_TB (StartTime, DOW);
-- The indexes are on IDs and titles only, never on a NOCASE name: a tool without the
-- program's own NOCASE would take such an index for damaged. A file made before an index
-- gets it as it is opened.

CREATE TABLE QX_TT_SPECIAL_TB (ID INTEGER, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_STYLE_TB (Name TEXT COLLATE NOCASE, UnavailableBackground TEXT, UnavailableForeground TEXT);

CREATE TABLE QX_TT_DOW_TEMPLATE_TB  (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_HOUR_TEMPLATE_TB (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE QX_TT_DOW_TEMPLATE_ITEM_TB  (DOWTemplateID INTEGER, Pos INTEGER, Name TEXT);
CREATE TABLE QX_TT_HOUR_TEMPLATE_ITEM_TB (HourTemplateID INTEGER, HourName TEXT, Pos INTEGER);

CREATE TABLE QX_TT_DEFAULT_SETTINGS_TB (Auto_Backup YESNO DEFAULT 0, Backup_Path TEXT, Compact_Database YESNO DEFAULT 0, Image_Path TEXT);

-- Placeholder rows: ID 1 stands for no tutor, subject, class or room.
INSERT INTO QX_TT_TUTOR_TB   (ID, Name) VALUES (1, '(none)');
INSERT INTO QX_TT_SUBJECT_TB (ID, Name) VALUES (1, '(none)');
INSERT INTO QX_TT_CLASS_TB   (ID, Name) VALUES (1, '(none)');
INSERT INTO QX_TT_ROOM_TB    (ID, Name) VALUES (1, '(none)');

INSERT INTO QX_TT_SPECIAL_TB (ID, Name) VALUES (2, 'Break');
INSERT INTO QX_TT_SPECIAL_TB (ID, Name) VALUES (3, 'Lunch');
INSERT INTO QX_TT_SPECIAL_TB (ID, Name) VALUES (4, 'Unavailable');

-- Unavailable cell colours as decimal 0x00BBGGRR values.
INSERT INTO QX_TT_STYLE_TB VALUES ('Pastel Blue', '15128749', '8388608');
INSERT INTO QX_TT_STYLE_TB VALUES ('Black and White', '12632256', '0');
INSERT INTO QX_TT_STYLE_TB VALUES ('Musty', '10526880', '4210752');
