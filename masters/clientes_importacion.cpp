#include "masters/clientes_importacion.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/terceros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "masters/clientes.h"

#include <functional>
#include <vector>

namespace morvel {

namespace {

struct Linea {
    int numero = 0;
    QString texto;
};

using Registro = QVariantList;

QString sin_caracteres(QString s, const QString& quitar)
{
    for (const QChar c : quitar)
        s.remove(c);
    return s;
}

QString sin_apostrofes(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('\''), QChar(0x00B4));
    return r.trimmed();
}

struct ErrorCampo {
    QString motivo;
};

int numero_requerido(const QString& valor, const QString& campo)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    if (!ok)
        throw ErrorCampo{campo + QStringLiteral(" no es un número (\"") + valor + QStringLiteral("\")")};
    return n;
}

QVariant numero_o_nulo(const QString& valor, const QString& campo)
{
    if (valor.trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Int));
    return numero_requerido(valor, campo);
}

QString linea_mala(const Linea& l, const QString& motivo)
{
    return QStringLiteral("Línea %1: %2: %3").arg(l.numero).arg(motivo, l.texto);
}

// Reads the file, checks and converts every line with `convertir`; then, when no line is bad,
// runs `aplicar` for each record in one transaction (after `borrar_todo` when asked).
ResultadoImportacion importar(const QString& ruta, bool con_titulo, int campos,
                              const std::function<Registro(const QStringList&)>& convertir, const QString& borrar_todo,
                              bool borrar, const std::function<void(const Registro&)>& aplicar)
{
    ResultadoImportacion r;
    const TextoLeido archivo = leer_archivo_texto(ruta);
    if (!archivo.correcto) {
        r.error = archivo.error;
        return r;
    }
    std::vector<Linea> lineas;
    for (const LineaArchivo& l : archivo.lineas)
        if (!con_titulo || l.numero > 1)
            lineas.push_back({l.numero, l.texto});
    QStringList errores;
    std::vector<std::pair<const Linea*, Registro>> registros;
    for (const Linea& l : lineas) {
        QStringList c = l.texto.split(QLatin1Char(';'));
        for (QString& x : c)
            if (x.isNull())
                x = QStringLiteral("");  // an empty field is an empty text, not Null
        if (c.size() < campos) {
            errores << linea_mala(l, QStringLiteral("se esperaban %1 campos separados por \";\"").arg(campos));
            continue;
        }
        try {
            registros.emplace_back(&l, convertir(c));
        } catch (const ErrorCampo& e) {
            errores << linea_mala(l, e.motivo);
        }
    }
    if (!errores.isEmpty()) {
        r.error = errores.join(QLatin1Char('\n'));
        return r;
    }
    const Linea* actual = nullptr;
    try {
        unidad_de_trabajo(conexion(), [&] {
            if (borrar)
                conexion().ejecutar(borrar_todo);
            for (const auto& [l, reg] : registros) {
                actual = l;
                aplicar(reg);
                ++r.filas;
            }
            actual = nullptr;
        });
        r.ok = true;
    } catch (const ErrorBD& e) {
        r.filas = 0;
        r.error = actual ? linea_mala(*actual, e.mensaje()) : e.mensaje();
    }
    return r;
}

bool dialogo(const QStringList& campos, bool ultimo_con_salto, const QString& pregunta_cargar,
             const QString& pregunta_borrar,
             const std::function<ResultadoImportacion(const QString&, bool, bool)>& importar_archivo)
{
    QString texto = QStringLiteral("El archivo a migrar debe tener lo siguiente:\n");
    for (int i = 0; i < campos.size(); ++i)
        texto += campos[i] + (i + 1 < campos.size() || ultimo_con_salto ? QStringLiteral("\n") : QString());
    mostrar_informacion(texto);
    if (!preguntar(pregunta_cargar))
        return false;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), traspaso().ruta_archivo,
                                            QStringLiteral("Archivos de texto (*.txt *.csv);;Todos (*)"));
    if (ruta.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
        return false;
    }
    traspaso().ruta_archivo = ruta;
    const bool titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const bool borrar = preguntar(pregunta_borrar);
    const ResultadoImportacion r = importar_archivo(ruta, titulo, borrar);
    if (!r.ok) {
        mostrar_advertencia(r.error);
        return false;
    }
    mostrar_informacion(QStringLiteral("Proceso Realizado Con Éxito!!"));
    return true;
}

}  // namespace

ResultadoImportacion importar_clientes(const QString& ruta, bool con_titulo, bool borrar)
{
    const auto convertir = [](const QStringList& c) -> Registro {
        QString codcli = c[0];
        codcli.remove(QStringLiteral("ï»¿"));
        codcli.remove(QChar(0xFEFF));
        if (codcli.trimmed().isEmpty())
            codcli = QString();  // no internal code: stored as none (the code is unique)
        const QString codigo = sin_caracteres(c[2], QStringLiteral("-VJ")).right(9).trimmed();
        const int profesion = numero_requerido(c[10], QStringLiteral("la profesión"));
        const QVariant estado = numero_o_nulo(c[11], QStringLiteral("el estado"));
        const QVariant ciudad = numero_o_nulo(c[12], QStringLiteral("la ciudad"));
        QVariant zona(QMetaType(QMetaType::Int));
        bool numerico = false;
        const int cod_zona = c[13].trimmed().toInt(&numerico);
        if (numerico) {
            const QString id = id_zona_por_codigo(c[13].trimmed());
            zona = id.isEmpty() ? cod_zona : id.toInt();
        }
        const int credito = c[14].trimmed().isEmpty() ? 1 : numero_requerido(c[14], QStringLiteral("los días de crédito"));
        return {codcli.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codcli),
                c[1], codigo, sin_apostrofes(c[3]), sin_apostrofes(c[4]), c[5], c[6], c[7], c[8], c[9],
                profesion, estado, ciudad, zona, credito, c[15]};
    };
    const auto aplicar = [](const Registro& v) {
        Conexion& cx = conexion();
        // v: codcli, tipo, codigo, nombre, razonsocial, tel1, tel2, email, direccion, cc_cxc, cod_pro, cod_edo,
        //    cod_ciu, cod_zona, credito, observacion
        const int filas = cx.ejecutar(
            QStringLiteral("UPDATE clientes SET cc_cxc = ?, email = ?, direccion = ?, tel2 = ?, tel1 = ?, razonsocial = ?, "
                           "nombre = ?, codcli = ?, cod_pro = ?, cod_edo = ?, cod_ciu = ?, cod_zona = ?, credito = ?, "
                           "observacion = ? WHERE tipo = ? AND codigo = ?"),
            {v[9], v[7], v[8], v[6], v[5], v[4], v[3], v[0], v[10], v[11], v[12], v[13], v[14], v[15], v[1], v[2]});
        if (filas == 0)
            cx.ejecutar(QStringLiteral("INSERT INTO clientes (codcli, tipo, codigo, nombre, razonsocial, tel1, tel2, email, "
                                       "direccion, cc_cxc, cod_pro, cod_edo, cod_ciu, cod_zona, credito, observacion, "
                                       "juridico, fec_ncto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, NOW())"),
                        v);
        copiar_a_log(QStringLiteral("clientes"), QStringLiteral("log_clientes"), QStringLiteral("tipo = ? AND codigo = ?"),
                     {v[1], v[2]});
    };
    return importar(ruta, con_titulo, 16, convertir, QStringLiteral("DELETE FROM clientes"), borrar, aplicar);
}

ResultadoImportacion importar_proveedores(const QString& ruta, bool con_titulo, bool borrar)
{
    const auto convertir = [](const QStringList& c) -> Registro {
        QString codprov = c[0];
        codprov.remove(QStringLiteral("ï»¿"));
        codprov.remove(QChar(0xFEFF));
        if (codprov.trimmed().isEmpty())
            throw ErrorCampo{QStringLiteral("falta el código del proveedor")};
        const int clasificacion = numero_requerido(c[9], QStringLiteral("la clasificación"));
        return {codprov,
                c[1],
                sin_caracteres(c[2], QStringLiteral("-VJ")).trimmed(),
                sin_apostrofes(c[3]),
                c[4],
                c[5],
                c[6],
                c[7],
                c[8],
                clasificacion == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(clasificacion)};
    };
    const auto aplicar = [](const Registro& v) {
        Conexion& cx = conexion();
        // v: codprov, tipo, codigo, nombre, tel1, tel2, email, direccion, cc_cxp, cla_id
        const int filas = cx.ejecutar(QStringLiteral("UPDATE proveedor SET tipo = ?, codigo = ?, nombre = ?, tel1 = ?, "
                                                     "tel2 = ?, email = ?, direccion = ?, cc_cxp = ?, cla_id = ? "
                                                     "WHERE codprov = ?"),
                                      {v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[0]});
        if (filas == 0)
            cx.ejecutar(QStringLiteral("INSERT INTO proveedor (codprov, tipo, codigo, nombre, tel1, tel2, email, direccion, "
                                       "cc_cxp, cla_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        v);
        copiar_a_log(QStringLiteral("proveedor"), QStringLiteral("log_proveedor"), QStringLiteral("codprov = ?"), {v[0]});
    };
    return importar(ruta, con_titulo, 10, convertir, QStringLiteral("DELETE FROM proveedor"), borrar, aplicar);
}

bool dialogo_importar_clientes()
{
    return dialogo({QStringLiteral("ID"), QStringLiteral("Tipo(V,G,J,E)"), QStringLiteral("Código"),
                    QStringLiteral("Contacto"), QStringLiteral("Razón Social"), QStringLiteral("Tel1"),
                    QStringLiteral("Tel2"), QStringLiteral("E-Mail"), QStringLiteral("Dirección"),
                    QStringLiteral("Cuenta Contable"), QStringLiteral("Profesión "), QStringLiteral("Código del Estado"),
                    QStringLiteral("Código Ciudad"), QStringLiteral("Cod Zona"), QStringLiteral("Días de Crédito"),
                    QStringLiteral("Observación")},
                   false, QStringLiteral("¿Desea cargar los Clientes?"), QStringLiteral("¿Confirma eliminar los clientes?"),
                   importar_clientes);
}

bool dialogo_importar_proveedores()
{
    return dialogo({QStringLiteral("ID"), QStringLiteral("Tipo(V,G,J,E)"), QStringLiteral("Código"),
                    QStringLiteral("Razón Social"), QStringLiteral("Tel1"), QStringLiteral("Tel2"), QStringLiteral("E-Mail"),
                    QStringLiteral("Dirección"), QStringLiteral("Cuenta Contable"), QStringLiteral("Clasificación")},
                   true, QStringLiteral("¿Desea cargar los Proveedores?"),
                   QStringLiteral("¿Confirma Eliminar a los proveedores?"), importar_proveedores);
}

}  // namespace morvel
