#include "masters/clientes_importacion.h"

#include "core/db/columnas.h"
#include "core/lectura_importacion.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/terceros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "masters/clientes.h"

#include <functional>
#include <limits>
#include <vector>

namespace morvel {

namespace {

using Registro = QVariantList;

constexpr qlonglong kMaxEntero = std::numeric_limits<int>::max();

QString sin_caracteres(QString s, const QString& quitar)
{
    for (const QChar c : quitar)
        s.remove(c);
    return s;
}

// A name of the file: every "'" written "´", then trimmed.
QString sin_apostrofos(QString s)
{
    s.replace(QLatin1Char('\''), QChar(0x00B4));
    return s.trimmed();
}

QVariant entero_o_nulo(const LineaImportacion& l, int i, const QString& campo)
{
    if (l.campo(i).trimmed().isEmpty())
        return QVariant(QMetaType(QMetaType::Int));
    return int(l.entero(i, campo, std::numeric_limits<int>::min(), kMaxEntero));
}

// The limits of the columns of `tabla`, read once per import.
struct Limites {
    QString tabla;
    LimiteTexto operator()(const char* columna) const
    {
        return limite_columna(conexion(), tabla, QLatin1String(columna));
    }
};

// Reads the file, checks and converts every line with `convertir`; then, when no line is bad,
// runs `aplicar` for each record in one transaction (after `borrar_todo` when asked).
ResultadoImportacion importar(const QString& ruta, bool con_titulo, int campos,
                              const std::function<Registro(const LineaImportacion&)>& convertir,
                              const QString& borrar_todo, bool borrar, const std::function<void(const Registro&)>& aplicar)
{
    ResultadoImportacion r;
    // A file with no data line imports nothing, the deletion asked for included, and ends well.
    const ArchivoImportacion archivo = leer_archivo_importacion(ruta, con_titulo);
    if (!archivo.correcto) {
        r.error = archivo.error;
        return r;
    }
    QStringList errores;
    std::vector<std::pair<const LineaImportacion*, Registro>> registros;
    for (const LineaImportacion& l : archivo.lineas) {
        try {
            l.exigir_campos(campos);
            registros.emplace_back(&l, convertir(l));
        } catch (const ErrorLinea& e) {
            errores << e.texto();
        }
    }
    if (!errores.isEmpty()) {
        r.error = errores.join(QLatin1Char('\n'));
        return r;
    }
    const LineaImportacion* actual = nullptr;
    try {
        unidad_de_trabajo(conexion(), [&] {
            if (borrar && !registros.empty())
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
        r.error = actual ? ErrorLinea{actual->numero(), e.mensaje()}.texto() : e.mensaje();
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
    ClavesArchivo internos(QStringLiteral("ID"));
    const auto convertir = [lim = Limites{QStringLiteral("clientes")}, &internos](const LineaImportacion& l) -> Registro {
        QString codcli = l.campo(0);
        codcli.remove(QStringLiteral("ï»¿"));
        codcli.remove(QChar(0xFEFF));
        const QString tipo = l.texto(1, QStringLiteral("Tipo"), lim("tipo"));
        // The code keeps its last nine characters, trimmed.
        const QString codigo = sin_caracteres(l.campo(2), QStringLiteral("-VJ")).right(9).trimmed();
        l.revisar(codigo, QStringLiteral("Código"), lim("codigo"));
        // A line that names the client of an earlier line updates it; an internal code (unique)
        // given to two clients refuses the file.
        if (codcli.trimmed().isEmpty())
            codcli = QString();  // no internal code: stored as none (the code is unique)
        else
            l.revisar(codcli, QStringLiteral("ID"), lim("codcli"));
        internos.anotar(l, codcli, tipo + u'-' + codigo);
        const QString nombre = sin_apostrofos(l.campo(3));
        l.revisar(nombre, QStringLiteral("Contacto"), lim("nombre"));
        const QString razon = sin_apostrofos(l.campo(4));
        l.revisar(razon, QStringLiteral("Razón Social"), lim("razonsocial"));
        const QString tel1 = l.texto(5, QStringLiteral("Tel1"), lim("tel1"));
        const QString tel2 = l.texto(6, QStringLiteral("Tel2"), lim("tel2"));
        const QString email = l.texto(7, QStringLiteral("E-Mail"), lim("email"));
        const QString direccion = l.texto(8, QStringLiteral("Dirección"), lim("direccion"));
        const QString cuenta = l.texto(9, QStringLiteral("Cuenta Contable"), lim("cc_cxc"));
        const int profesion = int(l.entero(10, QStringLiteral("Profesión"), std::numeric_limits<int>::min(), kMaxEntero));
        const QVariant estado = entero_o_nulo(l, 11, QStringLiteral("Código del Estado"));
        const QVariant ciudad = entero_o_nulo(l, 12, QStringLiteral("Código Ciudad"));
        QVariant zona(QMetaType(QMetaType::Int));
        bool numerico = false;
        const int cod_zona = l.campo(13).trimmed().toInt(&numerico);
        if (numerico) {
            const QString id = id_zona_por_codigo(l.campo(13).trimmed());
            zona = id.isEmpty() ? cod_zona : id.toInt();
        }
        const int credito = l.campo(14).trimmed().isEmpty()
                                ? 1
                                : int(l.entero(14, QStringLiteral("Días de Crédito"), std::numeric_limits<int>::min(), kMaxEntero));
        const QString observacion = l.texto(15, QStringLiteral("Observación"), lim("observacion"));
        return {codcli.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(codcli),
                tipo, codigo, nombre, razon, tel1, tel2, email, direccion, cuenta,
                profesion, estado, ciudad, zona, credito, observacion};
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
            // the columns the file does not name take what the database gives them
            cx.ejecutar(QStringLiteral("INSERT INTO clientes (codcli, tipo, codigo, nombre, razonsocial, tel1, tel2, email, "
                                       "direccion, cc_cxc, cod_pro, cod_edo, cod_ciu, cod_zona, credito, observacion) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        v);
        copiar_a_log(QStringLiteral("clientes"), QStringLiteral("log_clientes"), QStringLiteral("tipo = ? AND codigo = ?"),
                     {v[1], v[2]});
    };
    return importar(ruta, con_titulo, 16, convertir, QStringLiteral("DELETE FROM clientes"), borrar, aplicar);
}

ResultadoImportacion importar_proveedores(const QString& ruta, bool con_titulo, bool borrar)
{
    ClavesArchivo claves(QStringLiteral("ID"));
    const auto convertir = [lim = Limites{QStringLiteral("proveedor")}, &claves, borrar](const LineaImportacion& l) -> Registro {
        QString codprov = l.campo(0);
        codprov.remove(QStringLiteral("ï»¿"));
        codprov.remove(QChar(0xFEFF));
        l.revisar(codprov, QStringLiteral("ID"), lim("codprov"));
        claves.anotar(l, codprov);
        // Suppliers are only inserted: a code already stored refuses the file, unless the table
        // is emptied first.
        if (!borrar) {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT codprov FROM proveedor WHERE codprov = ?"), {codprov});
            if (!rs.eof())
                l.rechazar(QStringLiteral("El proveedor \"%1\" ya existe").arg(codprov));
        }
        const QString tipo = l.texto(1, QStringLiteral("Tipo"), lim("tipo"));
        const QString codigo = sin_caracteres(l.campo(2), QStringLiteral("-VJ")).trimmed();
        l.revisar(codigo, QStringLiteral("Código"), lim("codigo"));
        const QString nombre = sin_apostrofos(l.campo(3));
        l.revisar(nombre, QStringLiteral("Razón Social"), lim("nombre"));
        const int clasificacion = int(l.entero(9, QStringLiteral("Clasificación"), std::numeric_limits<int>::min(), kMaxEntero));
        return {codprov,
                tipo,
                codigo,
                nombre,
                l.texto(4, QStringLiteral("Tel1"), lim("tel1")),
                l.texto(5, QStringLiteral("Tel2"), lim("tel2")),
                l.texto(6, QStringLiteral("E-Mail"), lim("email")),
                l.texto(7, QStringLiteral("Dirección"), lim("direccion")),
                l.texto(8, QStringLiteral("Cuenta Contable"), lim("cc_cxp")),
                clasificacion == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(clasificacion)};
    };
    const auto aplicar = [](const Registro& v) {
        Conexion& cx = conexion();
        // v: codprov, tipo, codigo, nombre, tel1, tel2, email, direccion, cc_cxp, cla_id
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
