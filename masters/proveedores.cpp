#include "masters/proveedores.h"


#include "core/ajustes_empresa.h"
#include "core/db/columnas.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/negocio/terceros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/clientes.h"

#include <QSet>
#include <cfenv>
#include <cmath>

namespace morvel {

namespace {

struct Rechazo {
    QString mensaje;
};

// A text bound as a value: an empty text, never Null (most text columns are NOT NULL).
constexpr auto tx = &texto_columna;

// The next code proposed for a new supplier; a proposal the key refused is not proposed again.
QString proponer_codprov(QSet<QString>& probados)
{
    QString n = siguiente_codprov();
    while (probados.contains(n))
        n = incrementar_codigo_alfanumerico(n);
    probados.insert(n);
    return n;
}

}  // namespace

bool validar_proveedor(const DatosProveedor& d)
{
    if (d.codprov.trimmed().isEmpty() || d.nombre.trimmed().isEmpty() || d.direccion.trimmed().isEmpty())
        return false;
    return d.extranjero || (!d.tipo.trimmed().isEmpty() && !d.codigo.trimmed().isEmpty());
}

bool dias_credito_proveedor(const QString& texto, int& dias)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) {
        dias = 0;
        return true;
    }
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(modo);
    if (r < -32768 || r > 32767)
        return false;
    dias = int(r);
    return true;
}

std::optional<QVariantMap> leer_proveedor(const QString& tipo, const QString& codigo, const QString& codprov)
{
    Recordset rs;
    if (!codprov.isEmpty())
        rs.abrir(QStringLiteral("SELECT * FROM proveedor WHERE codprov = ?"), {codprov});
    else
        rs.abrir(QStringLiteral("SELECT * FROM proveedor WHERE codigo = ? AND tipo = ?"), {codigo, tipo});
    if (rs.eof())
        return std::nullopt;
    QVariantMap m;
    for (int i = 0; i < rs.cantidad_campos(); ++i)
        m.insert(rs.nombre_campo(i).toLower(), rs.campo(i));
    return m;
}

QString siguiente_codprov()
{
    if (a_entero(empresa().empresa_pro_aut) != 0)
        return siguiente_codigo_proveedor_prefijo(empresa().empresa_codpro);
    const QString s = siguiente_codigo_proveedor();
    bool ok = false;
    const qlonglong n = s.toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) : s;
}

bool guardar_proveedor(DatosProveedor& d, QTreeWidget* contactos, const QString& titulo, const QObject* formulario)
{
    if (!validar_proveedor(d)) {
        mostrar_advertencia(kCamposObligatorios);
        return false;
    }
    int credito = 0;
    if (!dias_credito_proveedor(d.credito, credito)) {
        mostrar_advertencia(QString(), QStringLiteral("Desbordamiento"));
        return false;
    }
    if (!permiso_maestro(kMenuProveedores, 2))
        return false;
    const QString direccion = una_linea(d.direccion);
    // What was typed is stored whole or refused, on both back ends alike, naming the field.
    const QString largo = revisar_textos(conexion(), QStringLiteral("proveedor"),
                                         {{QStringLiteral("codigo"), d.codigo, QStringLiteral("Rif/Cédula")},
                                          {QStringLiteral("nombre"), d.nombre, QStringLiteral("Nombre")},
                                          {QStringLiteral("email"), d.email, QStringLiteral("E-Mail")},
                                          {QStringLiteral("tel1"), d.tel1, QStringLiteral("Tlf. #1")},
                                          {QStringLiteral("tel2"), d.tel2, QStringLiteral("Tlf. #2")},
                                          {QStringLiteral("direccion"), direccion, QStringLiteral("Dirección")},
                                          {QStringLiteral("cc_cxp"), d.cc_cxp, QStringLiteral("Cta. Contable")},
                                          {QStringLiteral("cta_ban"), d.cta_ban, QStringLiteral("Cta. Bancaria")},
                                          {QStringLiteral("notas"), d.notas, QStringLiteral("Notas")}});
    if (!largo.isEmpty()) {
        mostrar_advertencia(QString(), largo);
        return false;
    }
    QString codprov = d.codprov.trimmed();
    try {
        unidad_de_trabajo(conexion(), [&] {
            codprov = d.codprov.trimmed();  // a new attempt proposes the code again
            Conexion& c = conexion();
            QString accion = QStringLiteral("Modificó");
            int filas = 0;
            if (!es_codigo_nuevo(codprov))
                filas = c.ejecutar(QStringLiteral("UPDATE proveedor SET id_iva = ?, id_islr = ?, cc_cxp = ?, email = ?, "
                                                  "direccion = ?, tel2 = ?, tel1 = ?, nombre = ?, tipo = ?, codigo = ?, "
                                                  "notas = ?, cla_id = ?, dpro = ?, ncre = ?, extranjero = ?, transporte = ?, "
                                                  "credito = ?, cta_ban = ? WHERE codprov = ?"),
                                   {d.id_iva, d.id_islr, tx(d.cc_cxp), tx(d.email), tx(direccion), tx(d.tel2), tx(d.tel1),
                                    tx(d.nombre), tx(d.tipo), tx(d.codigo), tx(d.notas), d.cla_id, bandera(d.dpro),
                                    bandera(d.ncre), bandera(d.extranjero), bandera(d.transporte), credito, tx(d.cta_ban),
                                    codprov});
            if (filas == 0) {
                if (tiene_permiso_accion(c, sesion().usuario_tipo_codigo, kMenuProveedores, 1) == 0)
                    throw Rechazo{QStringLiteral("No posee los suficientes permisos para realizar esta operación")};
                accion = QStringLiteral("Registró");
                QSet<QString> probados;
                codprov = insertar_con_numero_libre([&] { return proponer_codprov(probados); },
                                                    [&](const QString& n) {
                                                        c.ejecutar(QStringLiteral(
                                                                       "INSERT INTO proveedor (codprov, tipo, codigo, nombre, "
                                                                       "tel1, tel2, direccion, email, cc_cxp, id_iva, notas, "
                                                                       "cla_id, credito, id_islr, dpro, ncre, cta_ban, "
                                                                       "extranjero, transporte) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                                                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                                                   {n, tx(d.tipo), tx(d.codigo), tx(d.nombre), tx(d.tel1),
                                                                    tx(d.tel2), tx(direccion), tx(d.email), tx(d.cc_cxp),
                                                                    d.id_iva, tx(d.notas), d.cla_id, credito, d.id_islr,
                                                                    bandera(d.dpro), bandera(d.ncre), tx(d.cta_ban),
                                                                    bandera(d.extranjero), bandera(d.transporte)});
                                                    });
            }
            copiar_a_log(QStringLiteral("proveedor"), QStringLiteral("log_proveedor"), QStringLiteral("codprov = ?"), {codprov});
            traspaso().auditoria_accion = accion;
            registrar_auditoria(accion + QLatin1Char(' ') + titulo + QLatin1Char(' ') + d.codigo, formulario);
            if (contactos && !guardar_contactos_lista(codprov, QString(), QString(), contactos))
                throw Rechazo{};
        });
    } catch (const Rechazo& r) {
        if (!r.mensaje.isEmpty())
            mostrar_advertencia(r.mensaje);
        return false;
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    d.codprov = codprov;
    traspaso().busqueda_codigo = codprov;
    return true;
}

bool eliminar_proveedor(const QString& codprov, const QString& tipo, const QString& codigo, const QString& nombre,
                        const QString& titulo, const QObject* formulario)
{
    try {
        unidad_de_trabajo(conexion(), [&] {
            // A supplier not stored (a new one, its code "(Nuevo)") deletes nothing and writes no audit row.
            if (conexion().ejecutar(QStringLiteral("DELETE FROM proveedor WHERE codprov = ?"), {codprov}) == 0)
                return;
            traspaso().auditoria_accion = QStringLiteral("Eliminó");
            registrar_auditoria(QStringLiteral("Eliminó ") + titulo + QLatin1Char(' ') + tipo + QLatin1Char(' ') + codigo +
                                    QLatin1Char(' ') + nombre,
                                formulario);
        });
        return true;
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
}

}  // namespace morvel
