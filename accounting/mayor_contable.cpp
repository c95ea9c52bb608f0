#include "accounting/mayor_contable.h"

#include "accounting/plan_cuentas.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/numeros.h"

#include <QComboBox>
#include <QPalette>
#include <cmath>

namespace morvel {

QList<int> llenar_combo_niveles_cuenta(Conexion& c, QComboBox* combo) {
    combo->clear();
    const QString relleno(500, QLatin1Char(' '));
    combo->addItem(QStringLiteral("0") + relleno + QStringLiteral("0"));
    const QList<int> niveles = niveles_cuenta(c);
    for (int i = 0; i < niveles.size(); ++i)
        combo->addItem(QString::number(i + 1) + relleno + QString::number(niveles[i]));
    combo->setCurrentIndex(0);
    return niveles;
}

SaldoMayor totalizar_cuenta_en_arreglo_saldos(const QList<SaldoMayor>& cuentas, const QString& cuenta) {
    SaldoMayor t;
    t.cuenta = cuenta;
    const QString k = cuenta.trimmed();
    for (const SaldoMayor& s : cuentas) {
        if (s.cuenta.left(k.size()) != k) continue;
        t.anterior += s.anterior;
        t.debe += s.debe;
        t.haber += s.haber;
    }
    return t;
}

void escribir_fila_mayor(Hoja& h, int fila, bool total, int desplazamiento, bool pequena, double anterior, double debe,
                         double haber) {
    if (redondear(anterior, 2) == 0) anterior = std::abs(anterior);
    const int f = fila + 1;
    if (total) {
        h.modificar_estilo(h.columna_actual() > 0 ? h.columna_actual() : desplazamiento + 1, f,
                           [](EstiloCelda& e) { e.negrita = true; });
        for (int c = desplazamiento + 1; c <= h.columnas() - 1; ++c)
            h.modificar_estilo(c, f, [](EstiloCelda& e) {
                e.arriba.estilo = EstiloBorde::Fino;
                e.arriba.color = QPalette().color(QPalette::Midlight);  // the light 3-D colour
            });
    }
    h.set_celda_actual(h.columna_actual() > 0 ? h.columna_actual() : 1, f);
    const double valores[] = {anterior, debe, haber, anterior + debe - haber};
    for (int i = 0; i < 4; ++i) {
        const int c = desplazamiento + 1 + i;
        h.escribir_numero(c, f, valores[i]);
        h.modificar_estilo(c, f, [&](EstiloCelda& e) {
            if (total) e.negrita = true;
            if (pequena) e.tamano = 8;
        });
    }
}

namespace {

double sumar(const QString& cuenta, bool detalle, const QList<MontoCuenta>& filas, const QString& factor) {
    const QString f = factor.trimmed();
    QString n = f;
    n.remove(QLatin1Char('/')).remove(QLatin1Char('*'));
    bool ok = false;
    const double numero = n.trimmed().toDouble(&ok);
    if (!ok) throw ErrorBD(QStringLiteral("Factor no válido: ") + factor);
    const bool multiplica = f.startsWith(QLatin1Char('*'));
    double suma = 0;
    for (const MontoCuenta& r : filas) {
        const bool cuenta_fila = detalle ? r.cuenta == cuenta : r.cuenta.left(cuenta.size()) == cuenta;
        if (cuenta_fila) suma += multiplica ? r.monto * numero : r.monto / numero;
    }
    return suma;
}

}  // namespace

double sumar_cuenta_en_movimientos_periodo(const QString& cuenta, bool detalle, const QList<MontoCuenta>& filas,
                                           const QString& factor) {
    return sumar(cuenta, detalle, filas, factor);
}

double sumar_cuenta_en_movimientos_acumulados(const QString& cuenta, bool detalle, const QList<MontoCuenta>& filas,
                                              const QString& factor) {
    return sumar(cuenta, detalle, filas, factor);
}

}  // namespace morvel
