#include "masters/frm_art_valores.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace morvel::frm_art_valores {

QString formato(double v) { return formatear_numero(v, empresa().formato_numero); }
// Plain numbers of the boxes and lists in the regional form ("1234,5"), read back whole.
QString numero_plano(double v) { return numero_editable(v); }

// The key at the right of a padded item, or "" for the first item / no item.
QString clave_combo(const QComboBox* c, int caracteres)
{
    if (c->currentIndex() <= 0)
        return {};
    return valor_oculto_combo(c->currentText(), caracteres);
}

QVariant clave_o_nulo(const QComboBox* c)
{
    const QString k = clave_combo(c);
    return k.isEmpty() ? QVariant() : QVariant(k.toInt());
}

// Selects the item whose key is `clave`; false when none has it.
bool elegir_clave(QComboBox* c, const QString& clave)
{
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)) == clave) {
            c->setCurrentIndex(i);
            return true;
        }
    return false;
}

bool elegir_dato(QComboBox* c, const QVariant& dato)
{
    const int i = c->findData(dato);
    if (i >= 0)
        c->setCurrentIndex(i);
    return i >= 0;
}

// Amounts shown with the company mask have no leading zero below 1 (",50"): read them back.
QString normalizar_numero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-,")) || t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}
bool es_numero(const QString& texto) { return es_numerico(normalizar_numero(texto)); }
double leer_numero(const QString& texto) { return a_numero(normalizar_numero(texto)); }

int bandera(const QCheckBox* c) { return c->isChecked() ? sesion().dialecto_verdadero : 0; }

// A strict number: a text that reads as a number, else a failure.
double numero_estricto(const QLineEdit* c)
{
    if (!es_numero(c->text()))
        throw ErrorBD(QStringLiteral("No coincide el tipo: \"%1\" no es un número").arg(c->text()));
    return leer_numero(c->text());
}
double numero_o(const QLineEdit* c, double omision) { return es_numero(c->text()) ? leer_numero(c->text()) : omision; }

}  // namespace morvel::frm_art_valores
