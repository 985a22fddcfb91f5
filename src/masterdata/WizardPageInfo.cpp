/*
 * Holds the out-of-line virtual destructor, giving this polymorphic base one defining source file.
 */
#include "masterdata/WizardPageInfo.h"

CWizardPageInfo::~CWizardPageInfo() = default;
