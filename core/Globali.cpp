#include "core/Globali.h"

QString Globali::PercorsoFile(const QString& nome) const { return CartellaProgramma + u'/' + nome; }
