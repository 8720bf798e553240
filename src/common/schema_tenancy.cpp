#include "common/schema.h"

QStringList schemaTenancy()
{
    return {};
}
