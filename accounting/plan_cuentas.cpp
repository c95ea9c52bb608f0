#include "accounting/plan_cuentas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/lectura_importacion.h"
#include "core/sesion.h"
#include "core/valores.h"

#include <QSet>

namespace morvel {

namespace {

QVariant bandera(bool b) { return b ? int(sesion().dialecto_verdadero) : 0; }

}  // namespace

bool guardar_cuenta_contable(Conexion& c, const CuentaContable& k) {
    const QString descripcion = k.movimiento ? nombre_propio(k.descripcion) : k.descripcion;
    const QVariantList valores{descripcion,          bandera(k.movimiento), bandera(k.banco_caja), bandera(k.edo_resul),
                               bandera(k.aju_inf),   bandera(k.depreciable), bandera(k.bal_gen),   k.haber,
                               k.dpto,               k.codigo};
    return unidad_de_trabajo(c, [&] {
        const int n = c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET descripcion = ?, movimiento = ?, banco_caja = ?, "
                                                "edo_resul = ?, aju_inf = ?, depreciable = ?, bal_gen = ?, haber = ?, dpto = ? "
                                                "WHERE codigo = ?"),
                                 valores);
        if (n > 0) return false;
        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (descripcion, movimiento, banco_caja, edo_resul, aju_inf, "
                                  "depreciable, bal_gen, haber, dpto, codigo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   valores);
        return true;
    });
}

void eliminar_cuenta_contable(Conexion& c, const QString& codigo, const QString& sustituta) {
    unidad_de_trabajo(c, [&] {
        if (!sustituta.trimmed().isEmpty())
            c.ejecutar(QStringLiteral("UPDATE ren_asiento SET das_cc_asi = ? WHERE das_cc_asi = ?"), {sustituta.trimmed(), codigo});
        c.ejecutar(QStringLiteral("DELETE FROM plan_cuentas WHERE codigo = ?"), {codigo});
    });
}

int cambiar_codigo_cuenta(Conexion& c, const QString& viejo, const QString& nuevo) {
    return unidad_de_trabajo(c, [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo FROM plan_cuentas ORDER BY codigo"), {}, true);
        QStringList cambiar;
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = rs.texto(QStringLiteral("codigo"));
            if (k.startsWith(viejo)) cambiar << k;
        }
        rs.cerrar();
        for (const QString& k : cambiar)
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET codigo = ? WHERE codigo = ?"), {nuevo + k.mid(viejo.size()), k});
        return int(cambiar.size());
    });
}

void convertir_descripciones_cuentas(Conexion& c) {
    unidad_de_trabajo(c, [&] {
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT codigo, descripcion, movimiento FROM plan_cuentas ORDER BY codigo"), {}, true);
        for (; !rs.eof(); rs.siguiente()) {
            const QString d = rs.texto(QStringLiteral("descripcion"));
            c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET descripcion = ? WHERE codigo = ?"),
                       {rs.entero(QStringLiteral("movimiento")) != 0 ? nombre_propio(d) : d.toUpper(),
                        rs.campo(QStringLiteral("codigo"))});
        }
    });
}

QList<int> niveles_cuenta(Conexion& c) {
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT LENGTH(TRIM(codigo)) AS largo FROM plan_cuentas GROUP BY LENGTH(TRIM(codigo)) "
                               "ORDER BY LENGTH(TRIM(codigo))"));
    QList<int> l;
    for (; !rs.eof(); rs.siguiente()) l << rs.entero(QStringLiteral("largo"));
    return l;
}

QString padre_cuenta_agrupada(const QString& codigo, const QStringList& codigos) {
    const QString k = codigo.trimmed();
    QSet<QString> existentes;
    for (const QString& x : codigos) existentes.insert(x.trimmed());
    for (int n = 1; n < k.size(); ++n)
        if (existentes.contains(k.left(k.size() - n))) return k.left(k.size() - n);
    return {};
}

ResultadoImportacionPlan importar_plan_archivo(Conexion& c, const QString& ruta, bool eliminar_todas, bool con_titulo) {
    ResultadoImportacionPlan r;
    try {
        const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
        if (!archivo.correcto) {
            r.error = archivo.error;
            return r;
        }
        const LimiteTexto lim_codigo = limite_columna(c, QStringLiteral("plan_cuentas"), QStringLiteral("codigo"));
        const LimiteTexto lim_des = limite_columna(c, QStringLiteral("plan_cuentas"), QStringLiteral("descripcion"));
        // Every line is read and checked before anything is deleted or written. A code given
        // again updates the account an earlier line wrote: the last line wins.
        struct Cuenta {
            const LineaImportacion* linea;
            QString codigo, descripcion;
            double mov, res, bal, debe;
        };
        std::vector<Cuenta> cuentas;
        for (const LineaImportacion& l : archivo.lineas) {
            QString codigo = l.campo(0);
            codigo.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
            if (codigo.isEmpty() || codigo == QLatin1String("0")) continue;
            l.exigir_campos(6);
            l.revisar(codigo, QStringLiteral("Código"), lim_codigo);
            const QString descripcion = l.texto(1, QStringLiteral("Descripción"), lim_des);
            const double mov = l.numero(2, QStringLiteral("Cuenta de Movimiento"), FormatoNumero::Punto);
            const double res = l.numero(3, QStringLiteral("Estado de Resultado"), FormatoNumero::Punto);
            const double bal = l.numero(4, QStringLiteral("Balance General"), FormatoNumero::Punto);
            const double debe = l.numero(5, QStringLiteral("Debe"), FormatoNumero::Punto);
            cuentas.push_back({&l, codigo, descripcion, mov, res, bal, debe});
        }
        unidad_de_trabajo(c, [&] {
            r.cuentas = 0;
            // a file without an account to write imports nothing: the chart stays as it is
            if (eliminar_todas && !cuentas.empty()) c.ejecutar(QStringLiteral("DELETE FROM plan_cuentas"));
            for (const Cuenta& k : cuentas) {
                // The sixth field says whether the account is of debit nature; haber holds the opposite.
                const QVariant haber = k.debe != 0 ? QVariant(0) : bandera(true);
                try {
                    const int n = c.ejecutar(QStringLiteral("UPDATE plan_cuentas SET descripcion = ?, movimiento = ?, "
                                                            "edo_resul = ?, bal_gen = ?, haber = ? WHERE codigo = ?"),
                                             {k.descripcion.trimmed(), bandera(k.mov != 0), bandera(k.res != 0),
                                              bandera(k.bal != 0), haber, k.codigo});
                    if (n == 0)
                        c.ejecutar(QStringLiteral("INSERT INTO plan_cuentas (codigo, descripcion, movimiento, edo_resul, bal_gen, "
                                                  "haber, banco_caja, aju_inf, depreciable, dpto) "
                                                  "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, 0)"),
                                   {k.codigo, k.descripcion, bandera(k.mov != 0), bandera(k.res != 0), bandera(k.bal != 0), haber});
                } catch (const ErrorBD& e) {
                    if (e.conexion_perdida() || e.conflicto()) throw;
                    k.linea->rechazar(e.mensaje());
                }
                ++r.cuentas;
            }
        });
        r.ok = true;
    } catch (const ErrorLinea& e) {
        r.error = e.texto();
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    return r;
}

}  // namespace morvel
