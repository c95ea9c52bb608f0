#include "masters/clientes_correcciones.h"

#include "core/ui/formularios.h"
#include "core/db/conexion.h"
#include "core/db/unidad_trabajo.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "masters/clientes.h"
#include "masters/proveedores.h"

#include <QSqlDatabase>
#include <QStringList>

namespace morvel {

namespace {

const QString kCompletado = QStringLiteral("Proceso Completado con Éxito!!");
const QString kRealizado = QStringLiteral("Proceso realizado con Éxito!!!");

// Tables that name a client by its identity through a key that follows a change of it (where the
// database declares the key with update cascade these statements find nothing left to change).
struct ClaveCliente {
    const char* tabla;
    const char* tipo;
    const char* codigo;
};
const ClaveCliente kClavesCliente[] = {
    {"encventa", "tipo", "codcli"},  {"enccontrato", "tipo", "codcli"}, {"poliza", "tipo", "codcli"},
    {"cuotas", "cuo_tipo", "cuo_cod"}, {"autcliente", "tipo", "codcli"}, {"cirugia", "cir_tipo", "cir_cli"},
    // the client's contacts and delivery addresses go with it (no key carries them)
    {"contactos", "con_tipo", "con_codcli"}, {"ot_direccion", "otd_tipo", "otd_codcli"},
};

bool existe_tabla(const QStringList& tablas, const char* nombre)
{
    return tablas.contains(QLatin1String(nombre), Qt::CaseInsensitive);
}

// Runs one correction in a transaction; any failure rolls it back and is shown.
template <class F> bool en_transaccion(F&& trabajo)
{
    try {
        unidad_de_trabajo(conexion(), [&] {
            trabajo();
        });
        return true;
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
}

}  // namespace

bool separar_identidad(const QString& texto, QString& tipo, QString& codigo)
{
    if (texto.trimmed().isEmpty())
        return false;
    // the letter is the entry's first character as typed, a blank included
    tipo = texto.left(1);
    codigo = texto.mid(1).trimmed();
    codigo = rellenar_cedula(tipo, codigo);
    return true;
}

bool cambiar_identidad_cliente(const QString& tipo, const QString& codigo, const QString& entrada,
                               const QString& razon, const QString& titulo, const QObject* formulario,
                               const std::function<void()>& al_terminar)
{
    QString nuevo_tipo, nuevo_codigo;
    if (!separar_identidad(entrada, nuevo_tipo, nuevo_codigo))
        return false;
    if (!preguntar(QStringLiteral("¿Confirma realizar el cambio del RIF/Cédula ") + tipo + QLatin1Char(' ') + codigo +
                   QLatin1Char('\n') + QStringLiteral("por el RIF/Cédula") + entrada + QLatin1Char('?')))
        return false;
    try {
        if (nuevo_tipo != tipo || nuevo_codigo != codigo) {
            const QString otro = describir_cliente(nuevo_tipo, nuevo_codigo);
            if (!otro.isEmpty()) {
                mostrar_advertencia(kCodigoClienteExiste + otro);
                return false;
            }
        }
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    const bool hecho = en_transaccion([&] {
        Conexion& c = conexion();
        const QVariantList cambio{nuevo_tipo, nuevo_codigo, tipo, codigo};
        c.ejecutar(QStringLiteral("UPDATE clientes SET tipo = ?, codigo = ? WHERE tipo = ? AND codigo = ?"), cambio);
        c.ejecutar(QStringLiteral("UPDATE encventa SET tipo_pac = ?, cod_pac = ? WHERE tipo_pac = ? AND cod_pac = ?"), cambio);
        c.ejecutar(QStringLiteral("UPDATE enc_cxp SET tipo = ?, codcli = ? WHERE tipo = ? AND codcli = ?"), cambio);
        c.ejecutar(QStringLiteral("UPDATE enc_cxc SET tipo = ?, codcli = ? WHERE tipo = ? AND codcli = ?"), cambio);
        // Where the database does not carry the client key into these tables, the statements do.
        EnvioServidor envio = c.enviar();
        const QStringList tablas = c.db().tables();
        envio.terminar();
        for (const auto& k : kClavesCliente)
            if (existe_tabla(tablas, k.tabla))
                c.ejecutar(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %2 = ? AND %3 = ?")
                               .arg(QLatin1String(k.tabla), QLatin1String(k.tipo), QLatin1String(k.codigo)),
                           cambio);
        registrar_auditoria(QStringLiteral("Modificó Cambio de RIF ") + titulo + QLatin1Char(' ') + codigo + QLatin1Char(' ') +
                                razon,
                            formulario);
    });
    if (hecho) {
        if (al_terminar)
            al_terminar();
        mostrar_informacion(kCompletado);
    }
    return hecho;
}

bool cambiar_identidad_proveedor(const QString& tipo, const QString& codigo, const QString& entrada)
{
    QString nuevo_tipo, nuevo_codigo;
    if (!separar_identidad(entrada, nuevo_tipo, nuevo_codigo))
        return false;
    if (!preguntar(QStringLiteral("¿Confirma realizar el cambio del RIF/Cédula ") + tipo + QLatin1Char(' ') + codigo +
                   QLatin1Char('\n') + QStringLiteral("por el RIF/Cédula") + entrada + QLatin1Char('?')))
        return false;
    const bool hecho = en_transaccion([&] {
        Conexion& c = conexion();
        const QVariantList cambio{nuevo_tipo, nuevo_codigo, tipo, codigo};
        c.ejecutar(QStringLiteral("UPDATE proveedor SET tipo = ?, codigo = ? WHERE tipo = ? AND codigo = ?"), cambio);
        c.ejecutar(QStringLiteral("UPDATE enccompra SET tipo = ?, codcli = ? WHERE tipo = ? AND codcli = ?"), cambio);
    });
    if (hecho)
        mostrar_informacion(kCompletado);
    return hecho;
}

bool cambiar_codigo_cliente(const QString& tipo, const QString& codigo, const QString& nuevo)
{
    try {
        const QString otro = validar_cod_cliente(nuevo);
        if (!otro.isEmpty()) {
            mostrar_advertencia(kCodigoClienteExiste + otro);
            return false;
        }
    } catch (const std::exception& e) {
        avisar_error(e);
        return false;
    }
    return en_transaccion([&] {
        conexion().ejecutar(QStringLiteral("UPDATE clientes SET codcli = ? WHERE tipo = ? AND codigo = ?"),
                            {nuevo, tipo, codigo});
    });
}

bool cambiar_direccion_cliente(const QString& tipo, const QString& codigo, const QString& nueva)
{
    if (!preguntar(QStringLiteral("¿Confirma actualizar la direccion del cliente?")))
        return false;
    const bool hecho = en_transaccion([&] {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE clientes SET direccion = ? WHERE tipo = ? AND codigo = ?"), {nueva, tipo, codigo});
        c.ejecutar(QStringLiteral("UPDATE encventa SET direccion = ? WHERE tipo = ? AND codcli = ?"), {nueva, tipo, codigo});
    });
    if (hecho)
        mostrar_informacion(kRealizado);
    return hecho;
}

bool cambiar_forma_pago_cliente(const QString& tipo, const QString& codigo, int posicion)
{
    if (!preguntar(QStringLiteral("¿Confirma actualizar la modalidad de pago?")))
        return false;
    const bool hecho = en_transaccion([&] {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE clientes SET tipo_pro = ? WHERE tipo = ? AND codigo = ?"), {posicion, tipo, codigo});
        c.ejecutar(QStringLiteral("UPDATE encventa SET inicial = ? WHERE tipo = ? AND codcli = ?"), {posicion, tipo, codigo});
    });
    if (hecho)
        mostrar_informacion(kRealizado);
    return hecho;
}

bool cambiar_credito_cliente(const QString& tipo, const QString& codigo, int dias)
{
    if (dias <= 0) {
        mostrar_advertencia(QStringLiteral("Los días tienen que ser mayor que cero(0)"));
        return false;
    }
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma actualizar los días de créditos?")) != Respuesta::Si)
        return false;
    const bool hecho = en_transaccion([&] {
        Conexion& c = conexion();
        c.ejecutar(QStringLiteral("UPDATE clientes SET credito = ? WHERE tipo = ? AND codigo = ?"), {dias, tipo, codigo});
        const QString vence = c.es_sqlite() ? QStringLiteral("DATETIME(fecha_emision, ?)")
                                            : QStringLiteral("DATE_ADD(fecha_emision, INTERVAL ? DAY)");
        const QVariant cuanto = c.es_sqlite() ? QVariant(QStringLiteral("+%1 days").arg(dias)) : QVariant(dias);
        c.ejecutar(QStringLiteral("UPDATE encventa SET fecha_vence = ") + vence +
                       QStringLiteral(" WHERE tipo = ? AND codcli = ? AND status IN ('PENDIENTE', 'APROBADO')"),
                   {cuanto, tipo, codigo});
    });
    if (hecho)
        mostrar_informacion(kRealizado);
    return hecho;
}

}  // namespace morvel
