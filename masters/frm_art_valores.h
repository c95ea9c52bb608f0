#pragma once
// How the article form shows the values of its boxes and lists and reads them back: shared by
// the form's source files.

#include <QString>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace morvel::frm_art_valores {

QString formato(double v);
QString numero_plano(double v);
QString clave_combo(const QComboBox* c, int caracteres = 50);
QVariant clave_o_nulo(const QComboBox* c);
bool elegir_clave(QComboBox* c, const QString& clave);
bool elegir_dato(QComboBox* c, const QVariant& dato);
QString normalizar_numero(const QString& texto);
bool es_numero(const QString& texto);
double leer_numero(const QString& texto);
int bandera(const QCheckBox* c);
double numero_estricto(const QLineEdit* c);
double numero_o(const QLineEdit* c, double omision);

}  // namespace morvel::frm_art_valores
