#include "core/Globali.h"

QString Globali::PercorsoFile(const QString& nome) const { return CartellaDati + u'/' + nome; }

QString Globali::PercorsoRisorsa(const QString& nome) const {
    return CartellaRisorse + u'/' + nome;
}
